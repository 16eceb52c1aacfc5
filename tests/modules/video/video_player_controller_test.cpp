/*
 * Plays clips of known length and checks when, and how often, the controller reports their end.
 */
#include "modules/video/video_player_controller.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"
#include "scenes/video/video_clips.h"
#include "support/test_engine.h"

namespace {

TEST(VideoPlayerController, ReportsTheEndOnceAndNotTooEarly) {
    // A clip of 1 s is reported only at 2.5 s, one of 4 s at its own end. Running for 6 s leaves
    // time for a second report to show.
    const struct { float length, reportedAt; } cases[] = {{1.0f, 2.5f}, {4.0f, 4.0f}};
    for (const auto& c : cases) {
        test::TestEngine game;
        engine::SceneObject& object = engine::CreateObject("Video");
        object.Add<engine::VideoPlayer>().clip = test::WritePlainClip(c.length);
        std::vector<float> reports;
        object.Add<VideoPlayerController>().OnVideoEnd.Bind([&] { reports.push_back(engine::time::Now()); });
        game.Run(6.0f);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NEAR(reports[0], c.reportedAt, 0.05f);
    }
}

}  // namespace
