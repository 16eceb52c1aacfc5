/*
 * Tests music rendered from a score and clips whose samples are made in the background. One test
 * checks the rendered samples directly for length, level and seam. The others follow a clip from
 * being asked for, through its making on another thread, to the moment a memory device takes it
 * over. The makers raise shared flags or counters, which tell the tests what was begun, in which
 * order and how often. Since that work runs on real time, the tests wait on the steady clock and
 * step the game only to hand clips to the device.
 */
#include "engine/audio/score.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using engine::AudioClip;

/// Two bars of organ chords at 120 beats a minute, the last held on past the end of the loop.
engine::Score HeldChords() {
    // 8 beats at 120 a minute last 4 s, the length expected of the rendered samples and of the
    // music clip.
    engine::Score score{.beatsPerMinute = 120.0f, .beats = 8.0f, .gain = 0.5f};
    engine::ScorePart organ{.program = 19, .reverb = 90};
    for (const int key : {60, 64, 67}) {
        organ.notes.push_back({.beat = 0.0f, .beats = 3.0f, .key = key});
        // The second chord lies five keys higher and lasts from beat 4 to beat 8, right up to the
        // loop's end, so its reverb has to carry over into the start.
        organ.notes.push_back({.beat = 4.0f, .beats = 4.0f, .key = key + 5});
    }
    score.parts = {organ};
    return score;
}

float Peak(std::span<const std::int16_t> samples) {
    // The maximum is chosen by magnitude but comes back with its sign, so the sign is dropped
    // again below.
    const auto loudest = std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(int(s)); });
    return std::abs(float(loudest)) / 32767.0f;
}

TEST(Score, RendersOnePassThatLoopsWithoutASeam) {
    const auto samples = engine::RenderScore(HeldChords());
    ASSERT_EQ(samples.size(), std::size_t(4 * AudioClip::kSampleRate));
    EXPECT_GT(Peak(samples), 0.05f);
    EXPECT_LE(Peak(samples), 0.9f);

    // The chord held to the end rings on into the start, which a first pass would begin in silence.
    EXPECT_GT(Peak(std::span(samples).first(50)), 0.01f);
    int largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

TEST(Score, IsMadeInTheBackgroundAndHeardFromItsStartOnceReady) {
    const auto device = std::make_shared<engine::SoundDevice>(engine::SoundDevice::Output::Memory);
    engine::EngineSettings settings;
    settings.services.Provide(device);
    test::TestEngine game(std::move(settings));

    const auto music = engine::MakeMusic("Chords", HeldChords());
    // The length follows from the score alone and is known before any sample exists.
    EXPECT_FLOAT_EQ(music->Length(), 4.0f);
    EXPECT_FALSE(engine::IsReadyToPlay(*music));
    // It is made on real time, which the test's clock does not follow.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!engine::IsReadyToPlay(*music) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(engine::IsReadyToPlay(*music));
    auto& source = engine::CreateObject("Player").Add<engine::AudioSource>();
    source.clip = music;
    source.Play();
    game.Step();
    const auto heard = device->Render(0.5f);
    EXPECT_GT(std::ranges::max(heard), 0.05f);
}

/// Waits up to five seconds of real time, which the test's clock does not follow.
bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asks once more, so a condition met during the last sleep still counts.
    return condition();
}

TEST(Score, IsMadeOnlyWhereADeviceCouldHearIt) {
    for (const bool withDevice : {false, true}) {
        SCOPED_TRACE(withDevice ? "with a device" : "without one");
        engine::EngineSettings settings;
        if (withDevice) {
            settings.services.Provide(
                std::make_shared<engine::SoundDevice>(engine::SoundDevice::Output::Memory));
        }
        test::TestEngine game(std::move(settings));
        std::promise<void> finish;
        // Shared with the maker, which runs on another thread and may outlast this round's local
        // variables.
        const auto started = std::make_shared<std::atomic<bool>>(false);
        const auto clip = std::make_shared<AudioClip>(
            "Tune", 100,
            [started, finished = finish.get_future().share()] {
                *started = true;
                finished.wait();
                return AudioClip::CompactSamples(100);
            },
            AudioClip::InBackground{});
        engine::Preload(*clip);
        game.Run(0.5f);
        if (withDevice) {
            EXPECT_TRUE(WaitFor([&] { return bool(*started); }));
            EXPECT_FALSE(engine::IsReadyToPlay(*clip));
            finish.set_value();
            EXPECT_TRUE(WaitFor([&] { return engine::IsReadyToPlay(*clip); }));
        } else {
            // With nothing to hear it, the clip counts as ready at once and its maker is never
            // called.
            EXPECT_TRUE(engine::IsReadyToPlay(*clip));
            EXPECT_FALSE(*started);
            finish.set_value();
        }
    }
}

}  // namespace

TEST(Score, IsCountedWithItsPeakOnceTheDeviceHoldsItAndIsMadeOnlyOnce) {
    const auto device = std::make_shared<engine::SoundDevice>(engine::SoundDevice::Output::Memory);
    engine::EngineSettings settings;
    settings.services.Provide(device);
    test::TestEngine game(std::move(settings));
    const auto made = std::make_shared<std::atomic<int>>(0);
    const auto clip = std::make_shared<AudioClip>(
        "Tune", AudioClip::kSampleRate,
        [made] {
            ++*made;
            AudioClip::CompactSamples samples(AudioClip::kSampleRate, 1000);
            // One loud sample in the middle of a quiet second: the whole peaks at 16384 / 32768 =
            // 0.5, while from 0.6 s on only the 1000s are left, about 0.03.
            samples[AudioClip::kSampleRate / 2] = -16384;
            return samples;
        },
        AudioClip::InBackground{});
    EXPECT_EQ(clip->Peak(), 0.0f);  // Not heard before the device holds it.
    // There is no Preload before this: asking whether the clip is ready is enough to have it made.
    ASSERT_TRUE(WaitFor([&] { return engine::IsReadyToPlay(*clip); }));

    auto& source = engine::CreateObject("Player").Add<engine::AudioSource>();
    source.clip = clip;
    source.loop = true;
    // The second turn plays the clip after a stop. It must still be ready then, without its maker
    // being called again.
    for (int turn = 0; turn < 2; ++turn) {
        source.Play();
        game.Step();
        EXPECT_NEAR(clip->Peak(), 0.5f, 1e-3f);
        EXPECT_NEAR(clip->PeakFrom(0.6), 1000.0f / 32768.0f, 1e-4f);
        source.Stop();
        game.Step();
        EXPECT_TRUE(engine::IsReadyToPlay(*clip));
    }
    EXPECT_EQ(*made, 1);
}

TEST(Score, OnlyOnePreparedClipIsHeldBeforeADeviceTakesItButAWantedOneGoesAhead) {
    const auto device = std::make_shared<engine::SoundDevice>(engine::SoundDevice::Output::Memory);
    engine::EngineSettings settings;
    settings.services.Provide(device);
    test::TestEngine game(std::move(settings));
    // Gives each clip a flag of its own, so the test can tell which of them was begun.
    const auto clipMaking = [](const std::shared_ptr<std::atomic<bool>>& started) {
        return std::make_shared<AudioClip>(
            "Tune", 100,
            [started] {
                *started = true;
                return AudioClip::CompactSamples(100, 1000);
            },
            AudioClip::InBackground{});
    };
    const std::array started = {std::make_shared<std::atomic<bool>>(false),
                                std::make_shared<std::atomic<bool>>(false),
                                std::make_shared<std::atomic<bool>>(false)};
    const std::array clips = {clipMaking(started[0]), clipMaking(started[1]), clipMaking(started[2])};
    for (const auto& clip : clips) engine::Preload(*clip);

    // The first is made and waits for the device; the others wait for it to be taken.
    ASSERT_TRUE(WaitFor([&] { return bool(*started[0]); }));
    // That something does not start can only be watched for a while, and 200 ms is ample for a
    // maker this short.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(*started[1]);
    EXPECT_FALSE(*started[2]);

    // The third is wanted now, and is made before the second.
    EXPECT_TRUE(WaitFor([&] { return engine::IsReadyToPlay(*clips[2]); }));
    EXPECT_FALSE(*started[1]);

    // The third waits for the device in its turn; once the device holds both, the second is made too.
    for (const std::size_t played : {0u, 2u}) {
        auto& source = engine::CreateObject("Player").Add<engine::AudioSource>();
        source.clip = clips[played];
        source.Play();
        game.Step();
        if (played == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            EXPECT_FALSE(*started[1]);
        }
    }
    EXPECT_TRUE(WaitFor([&] { return bool(*started[1]); }));
}

TEST(Score, AClipLetGoBeforeItsTurnHoldsNoneBack) {
    const auto device = std::make_shared<engine::SoundDevice>(engine::SoundDevice::Output::Memory);
    engine::EngineSettings settings;
    settings.services.Provide(device);
    test::TestEngine game(std::move(settings));
    const auto made = std::make_shared<std::atomic<int>>(0);
    const auto clipMaking = [made] {
        return std::make_shared<AudioClip>(
            "Tune", 100,
            [made] {
                ++*made;
                return AudioClip::CompactSamples(100, 1000);
            },
            AudioClip::InBackground{});
    };
    auto first = clipMaking();
    auto second = clipMaking();
    const auto third = clipMaking();
    engine::Preload(*first);
    engine::Preload(*second);
    engine::Preload(*third);
    // The first clip must be finished before any is let go, or the count of two at the end would
    // not be certain.
    ASSERT_TRUE(WaitFor([&] { return *made == 1; }));
    // Let go before the first: while that one holds the place, the second cannot begin. In the
    // opposite order it might be started in between and be counted.
    second.reset();  // Never begun.
    first.reset();   // Made, and never played.
    EXPECT_TRUE(WaitFor([&] { return engine::IsReadyToPlay(*third); }));
    // The first and the third. The second left the queue without its maker being called.
    EXPECT_EQ(*made, 2);
}
