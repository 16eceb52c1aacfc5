#include <gtest/gtest.h>

#include "content/race/test_race.h"
#include "engine/audio/audio_source.h"
#include "modules/audio/audio_manager.h"

namespace test {
namespace {

engine::AudioSource& LoopOf(const char* name) {
    for (const auto& source : TestRace::Car().Owner().GetAllInChildren<engine::AudioSource>()) {
        if (source->clip && source->clip->Name() == name) return *source;
    }
    throw std::runtime_error(name);
}

TEST(VehicleSounds, TheEngineFollowsSpeedAndThrottleAndIdlesWhenCoasting) {
    TestRace race(Buggy(), StraightTrack(500));
    race.game.Run(0.5f);
    engine::AudioSource& engine = LoopOf("Engine");
    EXPECT_FALSE(engine.IsPlaying());  // In the garage.

    race.Go();
    race.game.Run(0.4f);
    ASSERT_TRUE(engine.IsPlaying());
    const float startPitch = engine.pitch, startVolume = engine.volume;
    race.game.Run(3.0f);
    ASSERT_GT(TestRace::Speed(), 15.0f);
    const float fastPitch = engine.pitch;
    EXPECT_GT(fastPitch, startPitch + 0.4f);
    EXPECT_GT(engine.volume, startVolume);
    EXPECT_TRUE(LoopOf("Tyres on road").IsPlaying());

    race.game.Release();
    race.game.Run(1.0f);
    ASSERT_GT(TestRace::Speed(), 8.0f);         // Still rolling,
    EXPECT_LT(engine.pitch, fastPitch - 0.4f);  // but the engine has fallen back towards its idle.
    EXPECT_LT(engine.volume, startVolume);
    EXPECT_TRUE(engine.IsPlaying());
}

TEST(VehicleSounds, FallSilentInTheFrameThatEffectsAreSwitchedOff) {
    TestRace race(Buggy(), StraightTrack(500));
    auto& manager = engine::CreateObject("Audio").Add<AudioManager>();
    race.Go();
    race.game.Run(2.0f);
    const auto loops = TestRace::Car().Owner().GetAllInChildren<engine::AudioSource>();
    const auto playing = [&] {
        return std::ranges::count_if(loops, [](const auto& s) { return s->IsPlaying(); });
    };
    ASSERT_GE(playing(), 2);

    manager.DisableSoundFX();
    race.game.Step(1);
    EXPECT_EQ(playing(), 0);
    race.game.Run(1.0f);
    EXPECT_EQ(playing(), 0);

    manager.EnableSoundFX();
    race.game.Step(1);
    EXPECT_GE(playing(), 2);
}

}  // namespace
}  // namespace test
