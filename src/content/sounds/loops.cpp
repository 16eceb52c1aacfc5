#include "content/sounds/loops.h"

#include <array>
#include <cmath>

#include "content/sounds/tones.h"
#include "engine/core/maths.h"

namespace content::loops {
namespace {

using Samples = engine::AudioClip::Samples;

constexpr float kSampleRate = engine::AudioClip::kSampleRate;
constexpr float kTurn = 2.0f * engine::kPi;
/// Seconds past the end that are faded into the beginning.
constexpr float kOverlap = 0.06f;

std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

/// A loop of this length, and its overlap, to be filled.
Samples Blank(float seconds) {
    return Samples(SamplesIn(seconds) + SamplesIn(kOverlap));
}

Samples Closed(Samples samples, float peak) {
    CloseLoop(samples, SamplesIn(kOverlap));
    Normalise(samples, peak);
    return samples;
}

/// A one-pole low-pass, which takes the edge off what the harmonics and the grains bring.
class Softener {
public:
    explicit Softener(float hertz) : openness(1.0f - std::exp(-kTurn * hertz / kSampleRate)) {}
    float Next(float sample) { return state += openness * (sample - state); }

private:
    float openness;
    float state = 0.0f;
};

/// Short events at random times, about `perSecond` of them: each calls `grain` with its level, and is
/// then given its samples from the first.
template <typename Grain>
void Scatter(Samples& samples, float perSecond, std::uint64_t seed, Grain grain) {
    engine::RandomSource random(seed);
    const float chance = perSecond / kSampleRate;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (random.Value() < chance) grain(samples, i, random.Range(0.3f, 1.0f), random);
    }
}

}  // namespace

Samples Engine() {
    constexpr float kFirings = 80.0f;  // A whole number in each loop, so that the wave closes on itself.
    constexpr int kHarmonics = 9;
    constexpr float kSub = 0.35f;        // Half the firing rate: the lope of a twin.
    constexpr float kPulseDecay = 5.0f;  // Within each firing.
    constexpr float kRattle = 0.22f;

    engine::RandomSource random(80);
    std::array<float, static_cast<std::size_t>(kFirings)> strength{};
    for (float& firing : strength) firing = random.Range(0.78f, 1.15f);
    std::array<float, kHarmonics + 1> phases{};
    for (float& phase : phases) phase = random.Range(0.0f, kTurn);

    Samples samples = Blank(kEngineLength);
    MuffledNoise rattle(1100.0f, 81);
    Softener softener(2600.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float cycles = kFirings * static_cast<float>(i) / kSampleRate;
        const float within = cycles - std::floor(cycles);
        const auto firing = static_cast<std::size_t>(std::floor(cycles)) % strength.size();
        const float level = engine::Lerp(strength[firing], strength[(firing + 1) % strength.size()], within);
        const float pulse = std::exp(-kPulseDecay * within);

        float tone = kSub * std::sin(0.5f * kTurn * cycles + phases[0]);
        for (int n = 1; n <= kHarmonics; ++n) {
            tone += std::sin(kTurn * float(n) * cycles + phases[n]) / std::pow(float(n), 1.1f);
        }
        const float sample = level * tone * (0.55f + 0.45f * pulse) + kRattle * pulse * rattle.Next();
        samples[i] = softener.Next(sample);
    }
    return Closed(std::move(samples), 0.5f);
}

Samples TyresOnRoad() {
    Samples samples = Blank(kTyresOnRoadLength);
    MuffledNoise rumble(380.0f, 90);
    MuffledNoise hiss(2400.0f, 91);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float seconds = static_cast<float>(i) / kSampleRate;
        // Whole cycles in the loop: 3 and 5 in 1.5 s.
        const float swell =
            1.0f + 0.15f * std::sin(kTurn * 2.0f * seconds) + 0.1f * std::sin(kTurn * 3.333333f * seconds);
        samples[i] = swell * (rumble.Next() + 0.12f * hiss.Next());
    }
    return Closed(std::move(samples), 0.5f);
}

Samples TyresOnGravel() {
    Samples samples = Blank(kTyresOnGravelLength);
    MuffledNoise bed(500.0f, 100);
    for (float& sample : samples) sample = 0.35f * bed.Next();
    MuffledNoise grit(2600.0f, 101);
    Scatter(samples, 160.0f, 102,
            [&grit](Samples& mix, std::size_t first, float level, engine::RandomSource& random) {
                const auto length = static_cast<std::size_t>(random.Range(0.003f, 0.009f) * kSampleRate);
                Softener body(700.0f);
                for (std::size_t i = 0; i < length && first + i < mix.size(); ++i) {
                    const float noise = grit.Next();
                    const float decay = std::exp(-5.0f * static_cast<float>(i) / static_cast<float>(length));
                    // The grit without its low part, so that each stone clicks.
                    mix[first + i] += level * decay * (noise - body.Next(noise));
                }
            });
    // And without the hiss at the top, which would tire the ear.
    Softener top(3200.0f);
    for (float& sample : samples) sample = top.Next(sample);
    return Closed(std::move(samples), 0.5f);
}

Samples TyresInWater() {
    Samples samples = Blank(kTyresInWaterLength);
    MuffledNoise slosh(650.0f, 110);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float seconds = static_cast<float>(i) / kSampleRate;
        // 5 and 7 whole cycles in the loop.
        const float surge =
            0.65f + 0.25f * std::sin(kTurn * 2.5f * seconds) + 0.1f * std::sin(kTurn * 3.5f * seconds);
        samples[i] = surge * slosh.Next();
    }
    Scatter(
        samples, 14.0f, 111, [](Samples& mix, std::size_t first, float level, engine::RandomSource& random) {
            const float from = random.Range(220.0f, 380.0f);
            const float rise = random.Range(2.2f, 3.4f);
            const std::size_t length = static_cast<std::size_t>(random.Range(0.025f, 0.05f) * kSampleRate);
            float phase = 0.0f;
            for (std::size_t i = 0; i < length && first + i < mix.size(); ++i) {
                const float share = static_cast<float>(i) / static_cast<float>(length);
                phase += kTurn * from * std::pow(rise, share) / kSampleRate;
                mix[first + i] += 0.9f * level * std::sin(phase) * std::sin(engine::kPi * share);
            }
        });
    return Closed(std::move(samples), 0.5f);
}

Samples Whirr() {
    // Whole numbers of cycles in the loop's second, so that it closes on itself.
    constexpr float kHum = 110.0f;
    constexpr float kWhine = 660.0f;
    constexpr float kWobble = 9.0f;
    Samples samples = Blank(kWhirrLength);
    MuffledNoise grind(1800.0f, 120);
    Softener softener(2400.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float seconds = static_cast<float>(i) / kSampleRate;
        const float wobble = 0.75f + 0.25f * std::sin(kTurn * kWobble * seconds);
        const float hum = std::sin(kTurn * kHum * seconds) + 0.5f * std::sin(2.0f * kTurn * kHum * seconds) +
                          0.25f * std::sin(3.0f * kTurn * kHum * seconds);
        const float whine =
            0.3f * std::sin(kTurn * kWhine * seconds) + 0.1f * std::sin(2.0f * kTurn * kWhine * seconds);
        samples[i] = softener.Next(wobble * (hum + whine + 0.25f * grind.Next()));
    }
    return Closed(std::move(samples), 0.5f);
}

}  // namespace content::loops
