/*
 * Checks the music from its scores up to the switches that silence it. The scores are measured for
 * length and variety, and the priorities of the tunes are compared with those of the effects. The
 * last two tests run a race and a garage, and ask the audio manager and the music director what
 * plays as the game moves on or a switch is pressed. They run frames before checking that a new
 * tune has begun, because the change is not expected at once.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/garage/test_garage.h"
#include "content/music/music.h"
#include "content/race/test_race.h"
#include "content/sounds/sounds.h"
#include "engine/scene/scene_object.h"
#include "game/flow/music_director.h"
#include "game/flow/sound_switch.h"
#include "modules/audio/audio_manager.h"
#include "support/widget_presses.h"

namespace {

using content::MusicOf;
using content::Tune;

TEST(Soundtrack, EachTuneLoopsAfterAMinuteOrMoreAndHasSections) {
    const engine::Score scores[] = {content::music::GarageTune(), content::music::MeadowTune(),
                                    content::music::CanyonTune(), content::music::TownTune()};
    for (const engine::Score& score : scores) {
        EXPECT_GE(score.Seconds(), 60.0f);
        EXPECT_GE(score.parts.size(), 5u);
        EXPECT_EQ(std::ranges::count_if(score.parts, &engine::ScorePart::drums), 1);
        // Its bars, each as the notes that its instruments play in it, are mostly different.
        std::vector<std::set<std::tuple<std::size_t, float, int>>> bars(std::size_t(score.beats / 4));
        // A note belongs to the bar in which it starts, at its beat within that bar: beat 9.5
        // falls in bar 2 at beat 1.5. The index of the part is kept too, so the same key on two
        // instruments counts as two notes. A note that starts after the last whole bar makes at()
        // throw, which fails the test.
        for (std::size_t part = 0; part < score.parts.size(); ++part) {
            if (score.parts[part].drums) continue;
            for (const engine::ScoreNote& note : score.parts[part].notes)
                bars.at(std::size_t(note.beat / 4)).insert({part, std::fmod(note.beat, 4.0f), note.key});
        }
        // The outer set keeps equal bars once, so its size is the number of different bars. Of 32
        // bars, at least 21 have to differ.
        const std::set distinct(bars.begin(), bars.end());
        EXPECT_GE(distinct.size(), bars.size() * 2 / 3);
    }
}

TEST(Soundtrack, NoEffectStopsATuneWhenTooManySoundsPlay) {
    // Walks the sounds by number, which relies on their values running from 0 to kLastSound
    // without a gap.
    for (int sound = 0; sound <= static_cast<int>(content::kLastSound); ++sound) {
        const auto effect = content::ClipOf(static_cast<content::Sound>(sound));
        // Each tune has to be strictly above each effect, so even an equal priority fails.
        for (const Tune tune : content::kTunes)
            EXPECT_GT(MusicOf(tune)->priority, effect->priority) << effect->Name();
    }
}

TEST(Soundtrack, TheGarageHasItsTuneAndTheRaceTheTuneOfItsSetting) {
    content::LevelPlan plan = test::StraightTrack(200.0f);
    plan.landscape = content::Landscape::Canyon;
    test::TestRace race(test::Buggy(), plan);
    race.game.Step(3);
    ASSERT_TRUE(AudioManager::Instance);
    EXPECT_EQ(AudioManager::Instance->audio.size(), std::size(content::kTunes));
    // The town's tune belongs neither to the garage nor to this canyon, yet this has to be true of
    // it, so the call does not tell which tune is current. The checks below ask the director and
    // the source for that.
    EXPECT_TRUE(AudioManager::Instance->IsSoundAlreadyPlayingInAnyAudioSource(*MusicOf(Tune::Town)));
    ASSERT_TRUE(MusicDirector::Instance);
    EXPECT_EQ(MusicDirector::Instance->Current(), MusicOf(Tune::Garage));
    EXPECT_TRUE(AudioManager::Instance->PreloadedSource(*MusicOf(Tune::Garage))->IsPlaying());

    race.PressStart();
    race.game.Step(3);
    EXPECT_EQ(MusicDirector::Instance->Current(), MusicOf(Tune::Canyon));
    // The director has to name the new tune within three frames, but the sources get two more
    // seconds before the old one must be silent and the new one heard.
    race.game.Run(2.0f);
    EXPECT_TRUE(AudioManager::Instance->PreloadedSource(*MusicOf(Tune::Canyon))->IsPlaying());
    EXPECT_FALSE(AudioManager::Instance->PreloadedSource(*MusicOf(Tune::Garage))->IsPlaying());
}

// A switch that is not found gives false, just like one that is not struck out. The object found
// must have a SoundSwitch, whose strike is the mark that shows it is off.
bool IsStruck(std::string_view name) {
    const auto found = engine::FindObject(std::string(name));
    return found && found->Get<SoundSwitch>()->strike->IsActive();
}

TEST(Soundtrack, TheTwoSwitchesArePressedOffAndStayOffAcrossARestart) {
    test::TestGarage garage({.level = test::TestGarage::kLateLevel, .layout = test::FirstVehicle()});
    EXPECT_TRUE(content::EffectsAllowed());
    EXPECT_FALSE(IsStruck("Music switch"));
    test::Click(garage.game, "Music switch");
    test::Click(garage.game, "Effects switch");
    EXPECT_FALSE(AudioManager::Instance->IsMusicEnabled());
    EXPECT_FALSE(content::EffectsAllowed());
    EXPECT_FALSE(AudioManager::Instance->PreloadedSource(*MusicOf(Tune::Garage))->IsPlaying());

    // The settings have to outlive the restart, and the switches have to show them without another
    // press.
    garage.Restart();
    EXPECT_FALSE(AudioManager::Instance->IsMusicEnabled());
    EXPECT_FALSE(content::EffectsAllowed());
    EXPECT_TRUE(IsStruck("Music switch"));
    EXPECT_TRUE(IsStruck("Effects switch"));
    EXPECT_FALSE(AudioManager::Instance->PreloadedSource(*MusicOf(Tune::Garage))->IsPlaying());

    test::Click(garage.game, "Music switch");
    test::Click(garage.game, "Effects switch");
    // The tune gets two frames to start again before its source is asked.
    garage.game.Step(2);
    EXPECT_TRUE(content::EffectsAllowed());
    EXPECT_FALSE(IsStruck("Music switch"));
    EXPECT_TRUE(AudioManager::Instance->PreloadedSource(*MusicOf(Tune::Garage))->IsPlaying());
}

}  // namespace
