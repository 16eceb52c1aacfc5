/*
 * Simulates presses, moves and clicks and compares the positions a listener heard. Handlers are
 * registered through static functions that do not name the controller, so the single instance has
 * to exist before a test registers anything. The fixture keeps one set of handlers and passes that
 * same set to Register and Unregister, which is how a listener is recognised.
 */
#include "modules/touch/global_touch_controller.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

class GlobalTouch : public testing::Test {
protected:
    OnTouchEvent::Listener Noting(std::string what) {
        return
            [this, what](glm::vec3 at, int) { heard.push_back(fmt::format("{} {},{}", what, at.x, at.y)); };
    }

    test::TestEngine game;
    GlobalTouchController& touches = engine::CreateObject("Touches").Add<GlobalTouchController>();
    std::vector<std::string> heard;
    const GlobalTouchController::Handlers handlers{Noting("down"), Noting("held"), Noting("up")};
};

TEST_F(GlobalTouch, ReportsEveryFrameOfAGestureOnceHoweverOftenItsListenerRegistered) {
    GlobalTouchController::Register(handlers);
    // The second registration of the same handlers must not double the entries below.
    GlobalTouchController::Register(handlers);
    game.Press({10, 20});
    game.Step();
    game.MoveTo({30, 20});
    game.Release();
    game.Step();
    EXPECT_THAT(heard, ElementsAre("down 10,20", "held 10,20", "held 30,20", "up 30,20"));

    // One call is enough in spite of the two registrations; the drag afterwards adds nothing to
    // the four entries.
    GlobalTouchController::Unregister(handlers);
    game.Drag({1, 1}, {9, 9});
    EXPECT_EQ(heard.size(), 4);
}

TEST_F(GlobalTouch, KeepsItsHandlersWhileSwitchedOffUnlessToldToResetThem) {
    // The held and up handlers are left empty, so the controller must accept a set with gaps.
    GlobalTouchController::Register({.down = handlers.down});
    // The click at 1,1 falls while the controller is off and is lost both times. After the first
    // round the handler is still there and hears 2,2; the second round cleared it, so one entry
    // remains.
    for (const bool reset : {false, true}) {
        touches.DisableTouchController(reset);
        game.Click({1, 1});
        touches.EnableTouchController();
        game.Click({2, 2});
    }
    EXPECT_THAT(heard, ElementsAre("down 2,2"));
}

TEST_F(GlobalTouch, ASecondControllerDestroysItself) {
    const engine::Ref second = engine::CreateObject("Second").Add<GlobalTouchController>();
    game.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GlobalTouchController::Instance.Get(), &touches);
}

}  // namespace
