#include "content/sounds/sounds.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "support/test_engine.h"

namespace {

using content::Sound;

TEST(Sounds, AreShortAndAudibleAndNeitherClipNorPop) {
    test::TestEngine game;
    for (int i = 0; i <= static_cast<int>(Sound::Lose); ++i) {
        const auto clip = content::ClipOf(static_cast<Sound>(i));
        SCOPED_TRACE(clip->Name());
        const float told = clip->Length();
        const auto& samples = clip->Load();
        EXPECT_EQ(told, static_cast<float>(samples.size()) / engine::AudioClip::kSampleRate);
        ASSERT_GT(clip->Length(), 0.04f);
        EXPECT_LT(clip->Length(), 2.0f);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.7f; }));
        EXPECT_GT(std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 0.05f; }), 300);
        EXPECT_NEAR(samples.front(), 0.0f, 0.001f);
        EXPECT_NEAR(samples.back(), 0.0f, 0.001f);
    }
}

TEST(Sounds, LeaveTheGamesRandomNumbersAlone) {
    test::TestEngine game;
    engine::RandomSource untouched = engine::random::Source();
    content::Play(Sound::ZombieSplat);
    EXPECT_EQ(engine::random::Value(), untouched.Value());
}

}  // namespace
