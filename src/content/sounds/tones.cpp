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
    float Next(Wave wave, float frequency) {
        const float step = kTurn * frequency / kSampleRate;
        phase += phase + step < kTurn ? step : step - kTurn;
        switch (wave) {
            case Wave::Sine: return Harmonic(1);
            case Wave::Chime: return Harmonic(1) + 0.3f * Harmonic(2) + 0.1f * Harmonic(4);
            case Wave::Reed: return Harmonic(1) + 0.3f * Harmonic(3) + 0.12f * Harmonic(5);
            case Wave::Noise: break;
        }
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

void MixIn(const Tone& tone, Samples& mix) {
    const std::size_t first = FirstSample(tone);
    const std::size_t count = LengthInSamples(tone);
    mix.resize(std::max(mix.size(), first + count));

    const float glide = std::pow(tone.to / tone.from, 1.0f / static_cast<float>(count));
    float frequency = tone.from;
    Oscillator oscillator;
    for (std::size_t i = 0; i < count; ++i, frequency *= glide) {
        const float loudness = tone.level * Envelope(tone, static_cast<float>(i) / kSampleRate);
        mix[first + i] += loudness * oscillator.Next(tone.wave, frequency);
    }
}

}  // namespace

float Note(int semitones) {
    return kMiddleC * std::exp2(static_cast<float>(semitones) / 12.0f);
}

std::size_t SampleCount(std::span<const Tone> tones) {
    std::size_t count = 0;
    for (const Tone& tone : tones) count = std::max(count, FirstSample(tone) + LengthInSamples(tone));
    return count;
}

Samples Synthesise(std::span<const Tone> tones, float peak) {
    Samples mix;
    for (const Tone& tone : tones) MixIn(tone, mix);
    float loudest = 0.0f;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0.0f) return mix;
    for (float& sample : mix) sample *= peak / loudest;
    return mix;
}

}  // namespace content
