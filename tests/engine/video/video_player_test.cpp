/*
 * Writes small clips to disk, plays them and checks both the pictures on the target image and the
 * state the player ends in. One test covers picture order, orientation and timing, the other that
 * damaged clips end as failed instead of ended.
 */
#include "engine/video/video_player.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "scenes/video/video_clips.h"
#include "support/drawn_engine.h"

namespace {

using engine::VideoPlayer;
using State = VideoPlayer::State;
namespace colors = engine::colors;

TEST(VideoPlayer, ShowsItsPicturesUprightAndOnTimeEvenWhileTheGameStandsStill) {
    test::TestEngine game;
    // Stops game time, so the player has to advance by a clock that this does not touch.
    engine::time::SetScale(0.0f);
    engine::Texture flag(20, 32, colors::kBlue);
    // Turns the last 16 of the 32 rows green, leaving row 2 blue and row 29 green; an upside-down
    // picture would swap them.
    std::ranges::fill(flag.Pixels().last(20 * 16), engine::Color32::From(colors::kGreen));
    auto& player = engine::CreateObject("Video").Add<VideoPlayer>();
    player.screen = player.Owner().Add<engine::Image>();
    player.clip =
        test::WriteClip(game.DataFolder() / "clip", {engine::Texture(20, 32, colors::kRed), flag}, 1.0f);
    const auto shows = [&](int y, engine::Color color) {
        return test::LooksLike(player.screen->sprite->GetTexture()->GetPixel(19, y), color, 0.05f);
    };

    // The second round starts from the ended state, so Play must go back to the first picture.
    for (int run = 0; run < 2; ++run) {
        player.Play();
        EXPECT_TRUE(shows(2, colors::kRed));
        game.Run(0.95f);
        EXPECT_TRUE(shows(2, colors::kBlue));
        EXPECT_TRUE(shows(29, colors::kGreen));
        EXPECT_EQ(player.GetState(), State::Playing);
        game.Run(0.1f);
        EXPECT_EQ(player.GetState(), State::Ended);
    }
}

TEST(VideoPlayer, TellsAFailureFromTheEnd) {
    using Path = std::filesystem::path;
    const std::function<void(const Path&)> damages[] = {
        [](const Path& clip) { std::filesystem::remove(clip); },
        [](const Path& clip) { engine::WriteFile(clip, "not a video"); },
        [](const Path& clip) { std::filesystem::resize_file(clip, std::filesystem::file_size(clip) / 2); },
    };
    for (const auto& damage : damages) {
        // A fresh engine for each damage keeps the error count to that case alone.
        test::TestEngine game;
        auto& player = engine::CreateObject("Video").Add<VideoPlayer>();
        player.clip = test::WritePlainClip(2.0f);
        damage(player.clip);
        player.Play();
        // Longer than the clip's two seconds, so a player that took the damage for a normal end
        // would have reached it.
        game.Run(3.0f);
        EXPECT_EQ(player.GetState(), State::Failed);
        EXPECT_EQ(game.TakeErrors().size(), 1u);
    }
}

}  // namespace
