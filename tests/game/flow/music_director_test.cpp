/*
 * Plays two pure tones through the music code into a sound device that renders to memory, then
 * measures how loud each one is, frame by frame. The fixture wires device, engine, clips, manager
 * and director together. Each test gives the director an order, lets frames pass through the
 * listening helpers and compares the levels they return.
 */
#include "game/flow/music_director.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/audio/sound_device.h"
#include "engine/scene/scene_object.h"
#include "modules/audio/audio_manager.h"
#include "support/test_engine.h"

namespace {

using engine::AudioClip;

// At 60 frames a second these make 7 and 11 cycles in a frame. Over whole cycles the two tones
// cancel in each other's measurement, so a new pitch must also be a multiple of 60.
constexpr float kLow = 420.0f;  // Both whole numbers of cycles in a frame, so neither is heard in the other.
constexpr float kHigh = 660.0f;

/// Two seconds of a steady tone, which loops without a seam.
engine::AudioClipPtr Tone(const char* name, float hertz) {
    AudioClip::Samples samples(2 * AudioClip::kSampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            0.5f * std::sin(2 * std::numbers::pi_v<float> * hertz * float(i) / AudioClip::kSampleRate);
    return std::make_shared<AudioClip>(name, std::move(samples));
}

/// The amplitude of one frequency in the samples.
float LevelAt(std::span<const float> samples, float hertz) {
    // Correlating with both cosine and sine finds the tone whatever its phase. The sum grows to
    // half the amplitude times the sample count, hence the factor 2 and the division on return.
    float re = 0.0f;
    float im = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float phase = 2 * std::numbers::pi_v<float> * hertz * float(i) / AudioClip::kSampleRate;
        re += samples[i] * std::cos(phase);
        im += samples[i] * std::sin(phase);
    }
    return 2.0f * std::hypot(re, im) / float(samples.size());
}

class Music : public testing::Test {
protected:
    Music() {
        engine::SceneObject& object = engine::CreateObject("Audio");
        manager = object.Add<AudioManager>([&](AudioManager& created) {
            created.audio = {{.audioClip = garage, .usePreloadedAudioSource = true},
                             {.audioClip = race, .volumn = 0.5f, .usePreloadedAudioSource = true}};
        });
        director = object.Add<MusicDirector>();
        game.Step();
    }

    // Runs while the members are still being initialised, so it may use only the device, which has
    // to stay declared before the engine.
    engine::EngineSettings WithDevice() {
        engine::EngineSettings settings;
        settings.services.Provide(device);
        return settings;
    }

    struct Heard {
        float garage;
        float race;
    };

    /// Lets a frame pass, and measures what it made heard.
    Heard Listen() {
        game.Step();
        // Renders exactly the frame just stepped, which keeps sound and game time together and the
        // window at whole cycles of both tones.
        const auto samples = device->Render(1.0f / 60.0f);
        return {LevelAt(samples, kLow), LevelAt(samples, kHigh)};
    }

    // Returns the level of the last frame only; a time shorter than one frame gives zeros.
    Heard ListenFor(float seconds) {
        Heard last{};
        for (int frame = 0; frame < int(seconds * 60.0f); ++frame) last = Listen();
        return last;
    }

    std::shared_ptr<engine::SoundDevice> device =
        std::make_shared<engine::SoundDevice>(engine::SoundDevice::Output::Memory);
    test::TestEngine game{WithDevice()};
    engine::AudioClipPtr garage = Tone("garage", kLow);
    engine::AudioClipPtr race = Tone("race", kHigh);
    engine::Ref<AudioManager> manager;
    engine::Ref<MusicDirector> director;
};

TEST_F(Music, CrossfadesFromOneTuneToTheNextWithoutAGap) {
    director->Play(garage);
    const Heard garageOnly = ListenFor(2.0f);
    EXPECT_NEAR(garageOnly.garage, 0.5f, 0.05f);
    EXPECT_LT(garageOnly.race, 0.01f);

    director->Play(race);
    Heard previous = garageOnly;
    int framesOfBoth = 0;
    for (int frame = 0; frame < int(director->crossfadeTime * 60.0f); ++frame) {
        const Heard heard = Listen();
        EXPECT_LE(heard.garage, previous.garage + 0.01f);
        EXPECT_GE(heard.race, previous.race - 0.01f);
        // Each tune's share of its own volume: together they never leave a hole.
        EXPECT_GT(heard.garage / 0.5f + heard.race / 0.25f, 0.9f);
        // Counts a tune as heard from about a tenth of its full level, 0.5 for one and 0.25 for
        // the other, whose volume is halved.
        if (heard.garage > 0.05f && heard.race > 0.03f) ++framesOfBoth;
        previous = heard;
    }
    EXPECT_GT(framesOfBoth, 30);
    const Heard raceOnly = ListenFor(0.5f);
    EXPECT_LT(raceOnly.garage, 0.01f);
    EXPECT_NEAR(raceOnly.race, 0.25f, 0.03f);
    EXPECT_FALSE(manager->PreloadedSource(*garage)->IsPlaying());
}

TEST_F(Music, IsLoweredUnderAStingerAndComesBackAfterIt) {
    director->Play(garage);
    const float full = ListenFor(2.0f).garage;
    director->Duck(1.0f);
    const float ducked = ListenFor(0.5f).garage;
    EXPECT_NEAR(ducked, full * director->duckLevel, 0.03f);
    // By now 0.9 of the ducked second has passed, so the level must still be held down.
    EXPECT_NEAR(ListenFor(0.4f).garage, ducked, 0.03f);
    EXPECT_NEAR(ListenFor(1.5f).garage, full, 0.03f);
}

TEST_F(Music, WaitsWhileSwitchedOffAndStartsAgainWhenSwitchedOn) {
    director->Play(garage);
    ListenFor(2.0f);
    manager->DisableMusic();
    EXPECT_LT(ListenFor(0.2f).garage, 0.01f);
    // A tune chosen while music is off stays silent but is remembered: after the resume it is this
    // one that sounds, not the one that was interrupted.
    director->Play(race);
    EXPECT_LT(ListenFor(2.0f).race, 0.01f);

    manager->EnableMusic();
    director->Resume();
    const Heard resumed = ListenFor(2.0f);
    EXPECT_NEAR(resumed.race, 0.25f, 0.03f);
    EXPECT_LT(resumed.garage, 0.01f);
}

}  // namespace
