/*
 * Tests sound playback in two ways. Without a device, only the playing state is checked as the
 * test clock runs. With a device that renders to memory, the samples are measured for loudness and
 * pitch, so that volume, distance, merging and limiting are judged by what would be heard. Most
 * tests play one steady note of known amplitude and frequency, against which the results are
 * scaled. The voice limits are checked by counting which sources still play.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_device.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::SoundDevice;

constexpr float kHertz = 440.0f;
constexpr float kAmplitude = 0.25f;

// In samples: half a second at any sample rate.
constexpr std::size_t kNoteLength = AudioClip::kSampleRate / 2;

/// Half a second of a steady note.
AudioClip::Samples NoteSamples() {
    AudioClip::Samples samples(kNoteLength);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = kAmplitude * std::sin(2.0f * engine::kPi * kHertz * i / AudioClip::kSampleRate);
    }
    return samples;
}

engine::AudioClipPtr MakeNote() {
    return std::make_shared<AudioClip>("Note", NoteSamples);
}

AudioSource& MakeSource() {
    // The function given to Add sets the clip while the source is being added.
    return engine::CreateObject("Source").Add<AudioSource>(
        [](AudioSource& source) { source.clip = MakeNote(); });
}

TEST(AudioSource, PlaysForTheLengthOfItsClipWithoutADevice) {
    // The note lasts 0.5 s divided by the pitch, so at pitch 2 it ends at 0.25 s, between the
    // waits of 0.2 and 0.3. With a time scale of 0 it still ends, since sound does not follow game
    // time.
    const struct {
        float pitch, timeScale;
        bool loop;
        float waited;
        bool playing;
    } cases[] = {
        {1, 1, false, 0.45f, true}, {1, 1, false, 0.55f, false}, {2, 1, false, 0.2f, true},
        {2, 1, false, 0.3f, false}, {1, 0, false, 0.55f, false}, {1, 1, true, 3.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("pitch {}, time scale {}, after {} s", c.pitch, c.timeScale, c.waited));
        test::TestEngine game;
        engine::time::SetScale(c.timeScale);
        auto& source = MakeSource();
        source.pitch = c.pitch;
        source.loop = c.loop;
        source.Play();
        game.Run(c.waited);
        EXPECT_EQ(source.IsPlaying(), c.playing);
    }
}

TEST(AudioSource, AClipOfToldLengthIsTimedUnmadeWithoutADevice) {
    test::TestEngine game;
    int made = 0;
    auto& source = engine::CreateObject("Source").Add<AudioSource>([&](AudioSource& added) {
        // The length is told up front, so the end can be timed without calling this function. The
        // counter shows that only Load() calls it.
        added.clip = std::make_shared<AudioClip>("Note", kNoteLength, [&made] {
            ++made;
            return NoteSamples();
        });
    });
    source.Play();
    game.Run(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    game.Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(source.clip->Load().size(), kNoteLength);
    EXPECT_EQ(made, 1);
}

TEST(AudioSource, FollowsItsObjectOnAndOff) {
    test::TestEngine game;
    auto& source = MakeSource();
    EXPECT_FALSE(source.IsPlaying());
    source.playWhenEnabled = true;
    source.Owner().SetActive(false);
    // Play on an inactive object has no effect. It is playWhenEnabled that starts the sound once
    // the object is active again.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Owner().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

class HeardSound : public testing::Test {
protected:
    struct Heard {
        float volume = 0.0f;  ///< As a fraction of the note's own.
        float hertz = 0.0f;
    };

    /// Lets a tenth of a second pass, and measures its second half.
    Heard Listen() {
        constexpr float kHalf = 0.05f;
        game.Run(2 * kHalf);
        // The first half is thrown away, so that a change made just before the call has time to
        // settle.
        device->Render(kHalf);
        const auto samples = device->Render(kHalf);
        Heard heard;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            heard.volume = std::max(heard.volume, samples[i] / kAmplitude);
            // Counts upward crossings of zero, one in each period. Over 0.05 s each stands for 20
            // Hz, so a result can be off by about one such step, hence the tolerance of 21 in the
            // tests.
            if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) heard.hertz += 1.0f / kHalf;
        }
        return heard;
    }

    engine::EngineSettings WithDevice() const {
        engine::EngineSettings settings;
        settings.services.Provide(device);
        return settings;
    }

    // Must stay above the engine, whose initialiser passes this device on through WithDevice().
    std::shared_ptr<SoundDevice> device = std::make_shared<SoundDevice>(SoundDevice::Output::Memory);
    test::TestEngine game{WithDevice()};
};

TEST_F(HeardSound, FollowsVolumeAndPitchWhilePlaying) {
    auto& source = MakeSource();
    source.Play();
    const Heard plain = Listen();
    EXPECT_NEAR(plain.volume, 1.0f, 0.05f);
    EXPECT_NEAR(plain.hertz, kHertz, 21.0f);

    source.volume = 0.5f;
    source.pitch = 2.0f;
    const Heard changed = Listen();
    EXPECT_NEAR(changed.volume, 0.5f, 0.05f);
    EXPECT_NEAR(changed.hertz, 2 * kHertz, 21.0f);
}

TEST_F(HeardSound, AClipOfToldLengthIsMadeForTheDevice) {
    auto& source = MakeSource();
    // Here there is a device to feed, so the samples have to be made after all.
    source.clip = std::make_shared<AudioClip>("Note", kNoteLength, NoteSamples);
    source.Play();
    EXPECT_NEAR(Listen().volume, 1.0f, 0.05f);
}

TEST_F(HeardSound, ALoopGoesOnUntilItsSourceIsDestroyed) {
    auto& source = MakeSource();
    source.loop = true;
    source.Play();
    for (int i = 0; i < 12; ++i) EXPECT_GT(Listen().volume, 0.9f);
    // The source reference is dead after this, so only the device is asked.
    engine::DestroyNow(source.Owner());
    EXPECT_LT(Listen().volume, 0.01f);
}

TEST_F(HeardSound, FadesWithTheDistanceFromTheListener) {
    auto& ear = engine::CreateObject("Ear", {0, 0, 15}).Add<engine::AudioListener>();
    auto& source = MakeSource();
    source.range = 20.0f;
    source.Play();
    // At 15 of a range of 20 the volume is 1 - 15 / 20 = 0.25. Without a listener, distance no
    // longer counts and the note is back at full volume.
    EXPECT_NEAR(Listen().volume, 0.25f, 0.02f);
    engine::DestroyNow(ear.Owner());
    EXPECT_NEAR(Listen().volume, 1.0f, 0.05f);
}

TEST_F(HeardSound, AVolleyIsOneShotAndChannelsAreUsedAgain) {
    for (int volley = 0; volley < 60; ++volley) {
        const auto note = MakeNote();
        // Added up, the three would reach 1.7, but only the loudest is to be heard. At pitch 4 the
        // note lasts 0.125 s: the first Listen falls within it, and the second measures from 0.15
        // s on, when it must be silent. Sixty rounds would run out of channels if they were not
        // given back.
        for (const float volume : {0.2f, 1.0f, 0.5f}) engine::PlayOnce(note, volume, /*pitch=*/4.0f);
        ASSERT_NEAR(Listen().volume, 1.0f, 0.05f);
        ASSERT_LT(Listen().volume, 0.01f);
    }
}

/// A struck sound of its own pitch, loudest at its start, with a peak of one half.
engine::AudioClipPtr MakeHit(int number) {
    const float hertz = 180.0f * std::pow(1.13f, static_cast<float>(number));
    return std::make_shared<AudioClip>(fmt::format("Hit {}", number), [hertz] {
        AudioClip::Samples samples(AudioClip::kSampleRate / 2);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float seconds = static_cast<float>(i) / AudioClip::kSampleRate;
            // The strength falls to about 37 % every 0.12 s, so overlapping hits soon leave room
            // for the next.
            samples[i] = 0.5f * std::exp(-seconds / 0.12f) * std::sin(2.0f * engine::kPi * hertz * seconds);
        }
        return samples;
    });
}

TEST_F(HeardSound, ABurstOfSoundsOverLoopsIsTurnedDownBelowFullScaleAndRecovers) {
    for (int i = 0; i < 4; ++i) {
        auto& hum = MakeSource();
        // Pitches of 0.5, 0.87, 1.24 and 1.61 keep the loops from being copies of one wave. At
        // 0.25 each, they can add up to 1.0 before any hit sounds.
        hum.pitch = 0.5f + 0.37f * static_cast<float>(i);
        hum.loop = true;
        hum.Play();
    }
    game.Run(0.3f);
    device->Render(0.3f);
    float peak = 0.0f;
    // The hit's number is different each time, so no two hits share a clip and they are not merged
    // as a volley of one sound would be.
    for (int frame = 0; frame < 24; ++frame) {
        // Three, then two, then one in each frame, as hits come in a volley.
        for (int hit = 0; hit < 3 - frame / 8; ++hit) engine::PlayOnce(MakeHit(frame * 3 + hit));
        game.Step(1);
        for (const float sample : device->Render(1.0f / 60.0f)) peak = std::max(peak, std::abs(sample));
    }
    for (const float sample : device->Render(0.5f)) peak = std::max(peak, std::abs(sample));
    EXPECT_LE(peak, 0.891f);  // -1 dB
    // Guards against passing the limit by turning everything down too far.
    EXPECT_GT(peak, 0.4f);

    // Once the burst is over, the loops are heard at their own volume again.
    for (int i = 0; i < 30; ++i) Listen();
    EXPECT_NEAR(engine::Use<engine::Mixer>().BusGain(), 1.0f, 0.001f);
}

TEST(AudioSource, TheLeastImportantAndQuietestGiveWayWhenTooManyPlay) {
    test::TestEngine game;
    const auto background = MakeNote();
    std::vector<AudioSource*> quiet, loud;
    for (int i = 0; i < engine::Mixer::kMaxVoices; ++i) {
        auto& source = MakeSource();
        source.clip = background;
        source.loop = true;
        // Four quiet loops and the rest loud fill all the voices there are.
        source.volume = i < 4 ? 0.2f : 0.8f;
        source.Play();
        (i < 4 ? quiet : loud).push_back(&source);
    }
    auto important = std::make_shared<AudioClip>("Important", NoteSamples);
    important->priority = 1;
    std::vector<AudioSource*> added;
    for (int i = 0; i < 3; ++i) {
        auto& source = MakeSource();
        source.clip = important;
        // Quieter than any loop, so these can only win their voices by priority. Three newcomers
        // push out three of the four quiet loops, which leaves one.
        source.volume = 0.1f;
        source.Play();
        added.push_back(&source);
    }
    game.Step(1);
    for (const AudioSource* source : added) EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(std::ranges::count_if(quiet, &AudioSource::IsPlaying), 1);
    EXPECT_TRUE(std::ranges::all_of(loud, &AudioSource::IsPlaying));
}

TEST_F(HeardSound, ASoundWithACapIsNoLouderThanThatManyOfIt) {
    auto shot = std::make_shared<AudioClip>("Shot", NoteSamples);
    shot->maxVoices = 2;
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 6; ++i) {
        auto& source = MakeSource();
        source.clip = shot;
        source.loop = true;
        source.Play();
        sources.push_back(&source);
        // A step between the starts keeps them from counting as one volley, so the cap alone
        // decides. The newest source must be among the two left.
        game.Step(1);
    }
    EXPECT_EQ(std::ranges::count_if(sources, &AudioSource::IsPlaying), 2);
    EXPECT_TRUE(sources.back()->IsPlaying());
    // Two notes in step add up to at most 2.0 times one note.
    EXPECT_LT(Listen().volume, 2.05f);
}

}  // namespace
