/*
 * Plays generated notes through an audio manager and measures what comes out of a sound device
 * that renders to memory. The fixture owns the device and hands it to the engine as a service, so
 * it survives an engine restart while the manager has to be opened again. Loudness tells whether a
 * sound is heard, and the manager's child count tells how many sources its pool holds. Both depend
 * on the clips being half a second long.
 */
#include "modules/audio/audio_manager.h"

#include <cmath>

#include <gmock/gmock.h>

#include "engine/audio/sound_device.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using engine::AudioClip;
using engine::SoundDevice;

/// Half a second of a steady note.
engine::AudioClipPtr Note(const char* name) {
    AudioClip::Samples samples(AudioClip::kSampleRate / 2);
    // A cycle takes about 105 samples, so the peak stays near 0.2 in any window longer than that.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(0.06f * float(i));
    return std::make_shared<AudioClip>(name, std::move(samples));
}

class ManagedAudio : public testing::Test {
protected:
    ManagedAudio() { Open(); }

    engine::EngineSettings WithDevice() {
        engine::EngineSettings settings;
        settings.services.Provide(device);
        return settings;
    }

    void Open() {
        manager = engine::CreateObject("Audio").Add<AudioManager>([](AudioManager& created) {
            // Tests reach into this table by position: 1 is the half-volume hit and 2 is the click
            // with the preloaded source. The theme sets no channel flag and follows the music
            // switch, while the jingle sets both.
            created.audio = {
                {.audioClip = Note("theme")},
                {.audioClip = Note("hit"), .volumn = 0.5f, .IsSoundFX = true},
                {.audioClip = Note("click"), .usePreloadedAudioSource = true, .IsSoundFX = true},
                {.audioClip = Note("jingle"), .IsMusic = true, .IsSoundFX = true},
            };
        });
    }

    /// Lets the time pass, and gives the peak of what is heard next.
    float LoudnessAfter(float seconds) {
        game.Run(seconds);
        // The game runs first so that the manager acts on the passed time. The device then
        // discards the same stretch, which leaves the next 0.02 seconds to be measured.
        device->Render(seconds);
        return std::ranges::max(device->Render(0.02f));
    }

    int Sources() const { return manager->GetTransform().ChildCount(); }

    // Must stand before the game, whose initialiser passes this device to the engine settings.
    std::shared_ptr<SoundDevice> device = std::make_shared<SoundDevice>(SoundDevice::Output::Memory);
    test::TestEngine game{WithDevice()};
    engine::Ref<AudioManager> manager;
};

TEST_F(ManagedAudio, PlaysByNameAtTheEntrysVolumeUntilStopped) {
    manager->PlaySound("theme", true);
    // 2.2 seconds is more than four lengths of the clip, so sound at this point proves the loop.
    const float full = LoudnessAfter(2.2f);
    EXPECT_GT(full, 0.1f);
    manager->StopSound("theme");
    manager->PlaySound(*manager->audio[1].audioClip);
    EXPECT_NEAR(LoudnessAfter(0.2f), full / 2, 0.01f);
}

TEST_F(ManagedAudio, EachChannelHasItsOwnSavedSwitch) {
    manager->PlaySound("theme", true);
    manager->DisableMusic();
    EXPECT_LT(LoudnessAfter(0.2f), 0.001f);

    // The switch has to come back from saved settings, because the restarted engine gets a new
    // manager.
    game.Restart();
    Open();
    const auto isHeard = [this](const char* name) {
        manager->PlaySound(name);
        const float loudness = LoudnessAfter(0.2f);
        manager->StopSound(name);
        return loudness > 0.01f;
    };
    EXPECT_FALSE(isHeard("theme"));
    // With music off and effects on, and later the other way round, the jingle is heard: one open
    // channel is enough for it.
    EXPECT_TRUE(isHeard("jingle"));
    manager->EnableMusic();
    manager->DisableSoundFX();
    EXPECT_FALSE(isHeard("click"));
    EXPECT_TRUE(isHeard("jingle"));
}

TEST_F(ManagedAudio, ASourceThatLoopedDoesNotLoopTheNextOneShot) {
    manager->PlaySound("hit", true);
    manager->DisableSoundFX();
    manager->PlaySound("theme");
    EXPECT_EQ(Sources(), 2);
    // The theme was started once and ends after 0.5 seconds. If its source still carried the loop
    // setting of the hit, it would sound at 0.7.
    EXPECT_LT(LoudnessAfter(0.7f), 0.001f);
}

TEST_F(ManagedAudio, ThePoolGrowsWhenBusyAndShrinksBySourceToTheLoopingOnes) {
    // Two clicks and three hits end up on four sources, because the clicks share the preloaded
    // one.
    for (const char* name : {"click", "click", "hit", "hit"}) manager->PlaySound(name);
    manager->PlaySound("hit", true);
    // A finished source is given up about once a second, one at a time, until the preloaded and
    // the looping one are left: 4, 3, 2, 2.
    for (const int left : {4, 3, 2, 2}) {
        EXPECT_EQ(Sources(), left);
        game.Run(1.05f);
    }
    manager->DisableMusic();
    game.Run(2.0f);
    EXPECT_EQ(Sources(), 1);
    EXPECT_FALSE(manager->IsSoundAlreadyPlayingInAnyAudioSource(*manager->audio[1].audioClip));
    EXPECT_TRUE(manager->IsSoundAlreadyPlayingInAnyAudioSource(*manager->audio[2].audioClip));

    // After the reset, playing a click neither makes a sound nor creates a source.
    manager->ResetAudioSource();
    manager->PlaySound("click");
    EXPECT_LT(LoudnessAfter(0.2f), 0.001f);
    EXPECT_EQ(Sources(), 0);
}

TEST_F(ManagedAudio, ReportsWhatIsNotInItsTable) {
    manager->PlaySound("boom");
    manager->StopSound("boom");
    // This clip has a known name but is a new object, so the lookup goes by the clip itself.
    EXPECT_FALSE(manager->IsSoundAlreadyPlayingInAnyAudioSource(*Note("click")));
    EXPECT_THAT(
        game.TakeErrors(),
        testing::ElementsAre("Invalid AudioClip name : boom",
                             testing::StartsWith("boom : The following sound clip"), "Invalid AudioSource"));
}

}  // namespace
