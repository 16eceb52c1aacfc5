/*
 * Checks which virtual camera wins by priority, how one orbits, and that screenshots are numbered
 * on after a restart. The switching tests share a handler with three cameras at the same place;
 * the live one holds priority 999 and the others 10.
 */
#include "foundation/camera/camera_handler.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "foundation/camera/capture_screen_shot.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

class CameraSwitching : public testing::Test {
protected:
    CameraSwitching() {
        for (int i = 0; i < 3; ++i)
            handler.cams.emplace_back(engine::CreateObject("View", {0, 3, -5}).Add<engine::VirtualCamera>());
    }

    std::vector<int> Priorities() const {
        return {handler.cams[0]->priority, handler.cams[1]->priority, handler.cams[2]->priority};
    }

    test::TestEngine game;
    CameraHandler& handler = engine::CreateObject("Camera").Add<CameraHandler>();
};

TEST_F(CameraSwitching, TheCameraMeantToBeLiveAlwaysEndsOnTop) {
    handler.Set(2);
    // Switching a camera to itself must leave it live, and the bad index on the next line must
    // throw without changing the priorities.
    handler.Switch(2, 2);
    EXPECT_THROW(handler.Switch(2, 3), std::out_of_range);
    EXPECT_THAT(Priorities(), ElementsAre(10, 10, 999));
    // A focus lasts about two seconds and then hands back to camera 2, also when camera 2 is
    // itself the one focused.
    for (const int focused : {0, 2}) {
        handler.Focus(focused);
        game.Run(1.9f);
        EXPECT_EQ(Priorities()[focused], 999);
        game.Run(0.2f);
        EXPECT_THAT(Priorities(), ElementsAre(10, 10, 999));
    }
}

TEST_F(CameraSwitching, OrbitsAtItsOwnHeightWhileALockPinsTheShot) {
    int completions = 0;
    handler.cams[0]->Owner().Add<LockCameraY>();
    handler.RotateAround({}, 90.0f, 1.0f, [&] { ++completions; });
    game.Run(1.2f);
    // A quarter turn about the origin takes (0, 3, -5) to (5, 3, 0) at the same height. The lock
    // changes the height of the shot alone, not that of the transform.
    EXPECT_LT(glm::distance(handler.cams[0]->GetTransform().Position(), {5, 3, 0}), 0.2f);
    EXPECT_EQ(handler.cams[0]->Shot().position.y, 10.0f);
    EXPECT_EQ(completions, 1);
}

TEST(CaptureScreenShot, NumbersItsPicturesAcrossRestarts) {
    test::TestEngine game(engine::EngineSettings{.devKeys = true});
    for (int run = 0; run < 2; ++run) {
        engine::CreateObject("Capture").Add<CaptureScreenShot>();
        game.Input().Send({.type = engine::InputEvent::Type::KeyDown, .key = engine::Key::Insert});
        game.Step(3);
        // The object goes with the restart while the stored count stays, so the second run must
        // continue from 1.
        game.Restart();
    }
    EXPECT_EQ(engine::Prefs().GetInt("TROV_SCREEN_CAPTURE_COUNT"), 2);
}

}  // namespace
