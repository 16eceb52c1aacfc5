/*
 * Checks the game's sounds as raw samples. The enumeration is walked as two ranges that meet at
 * one value: one-shots, which must start and end near silence, and loops, which must join end to
 * start. For both, the length told before loading has to agree with the samples then made. The
 * last two tests cover how a sound is picked and that playing one draws nothing from the shared
 * random source.
 */
#include "content/sounds/sounds.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "support/test_engine.h"

namespace {

using content::Sound;

// Splits the enumeration: values below it are tested as one-shots, those from it up to kLastSound
// as loops, so their order matters.
constexpr Sound kFirstLoop = Sound::Engine;

TEST(Sounds, AreShortAndAudibleAndNeitherClipNorPop) {
    test::TestEngine game;
    for (int i = 0; i < static_cast<int>(kFirstLoop); ++i) {
        const auto clip = content::ClipOf(static_cast<Sound>(i));
        SCOPED_TRACE(clip->Name());
        const float told = clip->Length();
        const auto& samples = clip->Load();
        EXPECT_EQ(told, static_cast<float>(samples.size()) / engine::AudioClip::kSampleRate);
        ASSERT_GT(clip->Length(), 0.04f);
        EXPECT_LT(clip->Length(), 2.0f);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.7f; }));
        // A high peak alone could be a lone spike, so over 300 samples must exceed 0.05.
        EXPECT_GT(std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 0.05f; }), 300);
        EXPECT_NEAR(samples.front(), 0.0f, 0.001f);
        EXPECT_NEAR(samples.back(), 0.0f, 0.001f);
    }
}

/// A seam would be heard as a click once in every turn: across it the wave steps no further than anywhere
/// within.
TEST(Sounds, LoopsCloseWithoutASeamAndStayBelowFullScale) {
    test::TestEngine game;
    for (int i = static_cast<int>(kFirstLoop); i <= static_cast<int>(content::kLastSound); ++i) {
        const auto clip = content::ClipOf(static_cast<Sound>(i));
        SCOPED_TRACE(clip->Name());
        const float told = clip->Length();
        const auto& samples = clip->Load();
        ASSERT_EQ(told, static_cast<float>(samples.size()) / engine::AudioClip::kSampleRate);
        float steepest = 0.0f;
        for (std::size_t n = 1; n < samples.size(); ++n)
            steepest = std::max(steepest, std::abs(samples[n] - samples[n - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
        EXPECT_LE(clip->Peak(), 0.5f);
        EXPECT_GT(clip->Peak(), 0.2f);
    }
}

TEST(Sounds, RepeatedOnesVaryInMake) {
    test::TestEngine game;
    for (const Sound sound : {Sound::GunShot, Sound::ZombieSplat, Sound::Groan, Sound::Landing}) {
        std::set<const engine::AudioClip*> heard;
        for (int i = 0; i < 40; ++i) heard.insert(content::AnyClipOf(sound).get());
        EXPECT_GE(heard.size(), 2u);
        // A set holds a clip once, so this asks that the plain clip was among the 40 draws.
        EXPECT_EQ(std::ranges::count(heard, content::ClipOf(sound).get()), 1);
    }
}

TEST(Sounds, LeaveTheGamesRandomNumbersAlone) {
    test::TestEngine game;
    // A separate copy in the same state: had Play drawn a number, the next values would differ.
    engine::RandomSource untouched = engine::random::Source();
    content::Play(Sound::ZombieSplat);
    EXPECT_EQ(engine::random::Value(), untouched.Value());
}

}  // namespace
