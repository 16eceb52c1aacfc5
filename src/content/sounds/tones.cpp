/*
 * Synthesises short sounds from tones, and holds the noise, levelling and loop closing that longer
 * sounds are built with. Synthesise mixes the tones one by one into a buffer that grows as needed,
 * each through its own Oscillator and Envelope, and scales the whole to its peak at the end. The
 * same tones, peak and seed give the same samples.
 */
#include "content/sounds/tones.h"

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace content {
namespace {

using Samples = engine::AudioClip::Samples;

constexpr float kSampleRate = engine::AudioClip::kSampleRate;
constexpr float kTurn = 2.0f * engine::kPi;
constexpr float kMiddleC = 261.63f;

class Oscillator {
public:
    explicit Oscillator(std::uint64_t seed) : random(seed) {}

    float Next(Wave wave, float frequency) {
        const float step = kTurn * frequency / kSampleRate;
        // Kept within one turn so that the float stays precise. The wrap is not heard, because
        // Harmonic is only given whole numbers.
        phase += phase + step < kTurn ? step : step - kTurn;
        switch (wave) {
            case Wave::Sine: return Harmonic(1);
            case Wave::Chime: return Harmonic(1) + 0.3f * Harmonic(2) + 0.1f * Harmonic(4);
            case Wave::Reed: return Harmonic(1) + 0.3f * Harmonic(3) + 0.12f * Harmonic(5);
            case Wave::Buzz:
                return Harmonic(1) + 0.5f * Harmonic(2) + 0.33f * Harmonic(3) + 0.22f * Harmonic(4) +
                       0.14f * Harmonic(5) + 0.08f * Harmonic(6);
            case Wave::Noise: break;
        }
        // Rises with the frequency but stays below 1, so the filters in NextNoise cannot
        // overshoot.
        return NextNoise(step / (1.0f + step));
    }

private:
    float Harmonic(float number) const { return std::sin(number * phase); }

    /// White noise through two low-pass stages, made up to about the same loudness whatever they let by.
    float NextNoise(float openness) {
        muffledOnce += openness * (random.Range(-1.0f, 1.0f) - muffledOnce);
        muffledTwice += openness * (muffledOnce - muffledTwice);
        return 1.5f * muffledTwice / std::sqrt(openness);
    }

    float phase = 0.0f;
    float muffledOnce = 0.0f;
    float muffledTwice = 0.0f;
    engine::RandomSource random;
};

// Rises in a straight line during the attack, then falls as a cube to nothing at the tone's
// length: halfway down it is 0.5 cubed, or 0.125. The attack must be above 0, as it is a divisor.
float Envelope(const Tone& tone, float seconds) {
    const float left = engine::InverseLerp(tone.length, tone.attack, seconds);
    return engine::Clamp01(seconds / tone.attack) * left * left * left;
}

std::size_t FirstSample(const Tone& tone) {
    return static_cast<std::size_t>(tone.start * kSampleRate);
}

std::size_t LengthInSamples(const Tone& tone) {
    return static_cast<std::size_t>(tone.length * kSampleRate);
}

void MixIn(const Tone& tone, Samples& mix, std::uint64_t seed) {
    const std::size_t first = FirstSample(tone);
    const std::size_t count = LengthInSamples(tone);
    // Only ever grows, and new samples are silent, so tones may come in any order and overlap.
    mix.resize(std::max(mix.size(), first + count));

    // The same ratio at each sample makes the glide even to the ear: from 320 to 60 Hz it passes
    // about 139 Hz halfway, not 190. Both ends must be above 0.
    const float glide = std::pow(tone.to / tone.from, 1.0f / static_cast<float>(count));
    float frequency = tone.from;
    Oscillator oscillator(seed);
    for (std::size_t i = 0; i < count; ++i, frequency *= glide) {
        const float seconds = static_cast<float>(i) / kSampleRate;
        const float loudness = tone.level * Envelope(tone, seconds);
        const float waver = 1.0f + tone.vibrato * std::sin(kTurn * tone.vibratoRate * seconds);
        mix[first + i] += loudness * oscillator.Next(tone.wave, frequency * waver);
    }
}

}  // namespace

float Note(int semitones) {
    return kMiddleC * std::exp2(static_cast<float>(semitones) / 12.0f);
}

std::size_t SampleCount(std::span<const Tone> tones) {
    std::size_t count = 0;
    // Matches the size that MixIn grows the mix to, so a clip's length is known before it is
    // synthesised.
    for (const Tone& tone : tones) count = std::max(count, FirstSample(tone) + LengthInSamples(tone));
    return count;
}

Samples Synthesise(std::span<const Tone> tones, float peak, std::uint64_t seed) {
    Samples mix;
    for (const Tone& tone : tones) MixIn(tone, mix, seed++);
    Normalise(mix, peak);
    return mix;
}

void Normalise(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence, or an empty buffer, stays as it is instead of being divided by zero.
    if (loudest == 0.0f) return;
    for (float& sample : samples) sample *= peak / loudest;
}

// Fades the samples past the loop's end into its beginning and cuts them off. The first sample is
// then almost what would have followed the last, so the repeat has no click. With an overlap of 4,
// the beginning's shares are 0.125, 0.375, 0.625 and 0.875.
void CloseLoop(Samples& samples, std::size_t overlap) {
    overlap = std::min(overlap, samples.size() / 2);
    const std::size_t length = samples.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        // Straight, so that a wave repeating in step is untouched; noise dips a little in the middle.
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(overlap);
        samples[i] = samples[i] * share + samples[length + i] * (1.0f - share);
    }
    samples.resize(length);
}

// The cutoff is fixed, so the openness is worked out once. It must be above 0 hertz, because Next
// divides by the openness's root.
MuffledNoise::MuffledNoise(float hertz, std::uint64_t seed) : random(seed) {
    const float step = kTurn * hertz / kSampleRate;
    openness = step / (1.0f + step);
}

float MuffledNoise::Next() {
    muffledOnce += openness * (random.Range(-1.0f, 1.0f) - muffledOnce);
    muffledTwice += openness * (muffledOnce - muffledTwice);
    return 1.5f * muffledTwice / std::sqrt(openness);
}

}  // namespace content
