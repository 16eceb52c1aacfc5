/*
 * Checks which of the vehicle's sounds play, and how loud and high the engine runs, as a race goes
 * on. The sources are looked up among the vehicle's children by clip or object name, and their
 * state is read after the game has been stepped. Silence in the garage is checked before the
 * start, because the sources exist there already.
 */
#include "content/race/vehicle_sounds.h"

#include <gtest/gtest.h>

#include "content/race/test_race.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "modules/audio/audio_manager.h"

namespace test {
namespace {

engine::AudioSource& LoopOf(const char* name) {
    for (const auto& source : TestRace::Car().Owner().GetAllInChildren<engine::AudioSource>()) {
        if (source->clip && source->clip->Name() == name) return *source;
    }
    // Throwing ends the test with the name of the missing sound, where a null result would have to
    // be checked by each caller.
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
    // Zombies and hits are heard from the vehicle, not from the audio manager's listener.
    const auto ears = TestRace::Car().Owner().GetAllInChildren<engine::AudioListener>();
    ASSERT_EQ(ears.size(), 1u);
    EXPECT_EQ(engine::Use<engine::Mixer>().Ear(), &*ears.front());
    const float startPitch = engine.pitch, startVolume = engine.volume;
    race.game.Run(3.0f);
    ASSERT_GT(TestRace::Speed(), 15.0f);
    const float fastPitch = engine.pitch;
    EXPECT_GT(fastPitch, startPitch + 0.4f);
    EXPECT_GT(engine.volume, startVolume);
    EXPECT_TRUE(LoopOf("Tyres on road").IsPlaying());

    race.game.Release();
    // With the finger up the vehicle keeps much of its speed, so a clear drop in pitch after one
    // second must come from the throttle.
    race.game.Run(1.0f);
    ASSERT_GT(TestRace::Speed(), 8.0f);         // Still rolling,
    EXPECT_LT(engine.pitch, fastPitch - 0.4f);  // but the engine has fallen back towards its idle.
    EXPECT_LT(engine.volume, startVolume);
    EXPECT_TRUE(engine.IsPlaying());
}

TEST(VehicleSounds, FallSilentInTheFrameThatEffectsAreSwitchedOff) {
    TestRace race(Buggy(), StraightTrack(500));
    race.Go();
    race.game.Run(2.0f);
    const auto loops = TestRace::Car().Owner().GetAllInChildren<engine::AudioSource>();
    const auto playing = [&] {
        return std::ranges::count_if(loops, [](const auto& s) { return s->IsPlaying(); });
    };
    ASSERT_GE(playing(), 2);

    // The level scene places the audio manager.
    const engine::Ref<AudioManager> manager = AudioManager::Instance;
    ASSERT_TRUE(manager);
    manager->DisableSoundFX();
    // A single frame is all the sounds get to fall silent. The second that follows shows that none
    // of them starts again while effects are off.
    race.game.Step(1);
    EXPECT_EQ(playing(), 0);
    race.game.Run(1.0f);
    EXPECT_EQ(playing(), 0);

    manager->EnableSoundFX();
    race.game.Step(1);
    EXPECT_GE(playing(), 2);
}

TEST(VehicleSounds, ZombiesGroanAFewAtATimeNearTheVehicleAndTheTyresFollowTheGround) {
    using Kind = content::Thing::Kind;
    TestRace race(
        Buggy(),
        StraightTrack(400, {{.kind = Kind::Zombies, .at = 90, .width = 12, .length = 30, .count = 30},
                            {.kind = Kind::Water, .at = 200}}));
    std::vector<engine::Ref<engine::AudioSource>> groans;
    for (const auto& source : TestRace::Car().Owner().GetAllInChildren<engine::AudioSource>()) {
        if (source->Owner().name == "Groan") groans.push_back(source);
    }
    ASSERT_EQ(std::ssize(groans), content::ZombieChoir::kVoices);

    race.Go();
    std::ptrdiff_t most = 0, frames = 0;
    bool inWater = false;
    while (TestRace::Position().z < 230.0f && race.game.RunUntil([] { return true; }, 0.1f) &&
           frames < 2000) {
        ++frames;
        const auto voices = std::ranges::count_if(groans, [](const auto& g) { return g->IsPlaying(); });
        // Keeps the highest number of groans heard at once. Thirty zombies share kVoices sources,
        // so the number has to stay within that limit yet show that more than one can groan.
        most = std::max(most, voices);
        // The tyres are checked within five units of the water's place at 200, and one frame with
        // the sound is enough.
        if (TestRace::Position().z > 195.0f && TestRace::Position().z < 205.0f)
            inWater = inWater || LoopOf("Tyres in water").IsPlaying();
        race.game.Step(1);
    }
    EXPECT_GE(most, 2);
    EXPECT_LE(most, content::ZombieChoir::kVoices);
    EXPECT_TRUE(inWater);
}

TEST(VehicleSounds, SpinningWeaponsWhirrWhileTheRaceIsOn) {
    constexpr int kDrill = 303;
    const struct {
        int front;
        bool whirrs;
    } cases[] = {{kDrill, true}, {kRam, false}, {kNone, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.front);
        Vehicle vehicle = Buggy();
        // The second cell is the buggy's foremost, so the weapon sits at its nose.
        vehicle.cells[1].front = c.front;
        TestRace race(vehicle, StraightTrack(300));
        // The lookup throws if the source is missing, so it has to exist even on a vehicle without
        // a spinning weapon; what differs is whether it plays.
        engine::AudioSource& blades = LoopOf("Whirr");
        race.game.Run(0.6f);
        EXPECT_FALSE(blades.IsPlaying());  // In the garage.
        race.Go();
        race.game.Run(1.0f);
        EXPECT_EQ(blades.IsPlaying(), c.whirrs);
    }
}

}  // namespace
}  // namespace test
