/*
 * Moves objects along rows of waypoints, first by setting a value directly and then through touch.
 * A value from 0 to 1 stands for a share of the path's whole length, whatever the spacing of its
 * stops. The scrolling controller keeps one value for each direction and hands it to the paths
 * listed for it, so its tests let the finger move, then snap, then read positions. Enabling is
 * repeated in places to show that it does not double the movement.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics_test.h"
#include "modules/touch/lerp_touch_controller.h"

namespace {

class LerpControllers : public testing::Test {
protected:
    /// It moves its own object, which starts at x = 7, along x; a waypoint's yaw is 10 times its x.
    static LerpWaypointController& AddPath(std::vector<float> stops) {
        engine::SceneObject& object = engine::CreateObject("Slider", {7, 0, 0});
        return object.Add<LerpWaypointController>([&](LerpWaypointController& path) {
            path.objectTransform = object.GetTransform();
            for (const float x : stops) {
                engine::Transform& stop = engine::CreateObject("Stop", {x, 0, 0}).GetTransform();
                stop.SetEuler({0, 10 * x, 0});
                path.waypoints.push_back({stop});
            }
        });
    }

    static float X(const LerpWaypointController& path) { return path.GetTransform().Position().x; }

    test::TestEngine game;
    GlobalTouchController& touches = engine::CreateObject("Touches").Add<GlobalTouchController>();
};

TEST_F(LerpControllers, AValueIsAShareOfTheWholeLength) {
    const struct {
        std::vector<float> stops;
        float value;
        bool inverse;
        float x;
    } cases[] = {
        {{0, 1, 4}, 0.5f, false, 2}, {{0, 1, 4}, 1, false, 4}, {{0, 1, 4}, 0.25f, true, 3},
        {{0, 1, 4}, 1.5f, false, 0}, {{0, 4, 4}, 1, false, 4}, {{2, 2}, 0.5f, false, 2},
        {{3}, 0.5f, false, 7},       {{}, 0.5f, false, 7},
    };
    for (const auto& c : cases) {
        // The index comes from the address of `c`, so the loop variable has to remain a reference.
        SCOPED_TRACE(&c - cases);
        LerpWaypointController& path = AddPath(c.stops);
        path.isLerpInverse = c.inverse;
        path.SnapToLerpPoint(c.value);
        EXPECT_NEAR(X(path), c.x, 1e-5f);
        if (c.stops.size() < 2) continue;
        EXPECT_NEAR(path.GetTransform().Euler().y, 10 * c.x, 0.1f);
    }
    EXPECT_EQ(AddPath({}).GetPositionThroughLerpValue(0.5f).x, 7);
}

TEST_F(LerpControllers, AWaypointControllerEasesTowardTheFingerOnceAFrame) {
    LerpWaypointController& path = AddPath({0, 1, 4});
    path.useOnTouchControl = true;
    path.EnableMovement(false);
    path.EnableMovement(false);
    game.Press({1080, 5});
    game.Step(2);
    // Each frame closes a quarter of the remaining distance: 0.25 after the first, 0.25 + 0.75 *
    // 0.25 = 0.4375 after the second. If the repeated enabling counted twice, four steps would
    // give about 0.68.
    EXPECT_FLOAT_EQ(X(path), 4 * 0.4375f);
    EXPECT_FLOAT_EQ(path.GetCurrentLerpedValue(), 0.25f);

    path.DisableMovement();
    // The finger is still down, so it is the disabling that holds the object in place.
    game.Step(2);
    EXPECT_FLOAT_EQ(X(path), 4 * 0.4375f);
}

TEST_F(LerpControllers, EachFrameOfMovementScrollsOneStepUntilTheControllerIsDisabledOrGone) {
    LerpWaypointController& across = AddPath({0, 1});
    LerpWaypointController& up = AddPath({0, 1});
    auto& scroller = engine::CreateObject("Scroller").Add<LerpTouchController>();
    scroller.lerpEventControllerForHorizontal = {across};
    scroller.lerpEventControllerForVertical = {up};
    scroller.ChangeScrollSpeedOnVertical(0.02f);
    for (int twice = 0; twice < 2; ++twice) scroller.EnableLerpTouchController(true, true, true);

    game.Press({500, 500});
    game.MoveTo({900, 400}, 10);
    // The finger rests for these five frames, and they must add nothing to the scroll.
    game.Step(5);
    scroller.DisableLerpTouchController();
    game.MoveTo({1000, 300}, 10);
    // 1.5 is outside the range, so it is refused with the error checked below and the scrolled
    // values are kept.
    scroller.ResetLerpValue(1.5f);
    scroller.SnapToLerpPoint();
    // Both values start at 0.5. Ten frames of movement to the right add 10 * 0.01, and ten
    // downward at the speed of 0.02 set above take away 10 * 0.02, whatever distance was covered
    // in a frame.
    EXPECT_NEAR(X(across), 0.6f, 1e-5f);
    EXPECT_NEAR(X(up), 0.3f, 1e-5f);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("Invalid Request of lerp point"));

    // Registers the listeners once more so that destroying the scroller has something to remove;
    // any left behind would be called on a dead object.
    scroller.AddGlobalTouchController();
    engine::DestroyNow(scroller.Owner());
    EXPECT_FALSE(touches.OnTouch.HasListeners());
}

TEST_F(LerpControllers, OnlyTheControllersCountedAtSetUpFollowTheFinger) {
    LerpWaypointController& first = AddPath({0, 1});
    LerpWaypointController& late = AddPath({0, 1});
    auto& scroller = engine::CreateObject("Scroller").Add<LerpTouchController>();
    scroller.lerpEventControllerForHorizontal = {first};
    scroller.EnableLerpTouchController(true, true, false);
    // Added after set-up counted one controller, so the snap below leaves it at its first stop.
    scroller.lerpEventControllerForHorizontal.push_back(late);

    scroller.SnapToLerpPoint();
    EXPECT_FLOAT_EQ(X(first), 0.5f);
    EXPECT_FLOAT_EQ(X(late), 0.0f);

    // Enabling again takes a new count, and the late path is now driven as well.
    scroller.EnableLerpTouchController(false, true, false);
    scroller.SnapToLerpPoint();
    EXPECT_FLOAT_EQ(X(late), 0.5f);

    // An array that shrank after set-up drives what is left of it.
    scroller.lerpEventControllerForHorizontal = {late};
    scroller.ResetLerpValue(1.0f);
    scroller.SnapToLerpPoint();
    // The count from set-up is still 2 while the array holds one path, so the loop must stop at
    // the shorter of the two. The path taken out keeps its last position.
    EXPECT_FLOAT_EQ(X(first), 0.5f);
    EXPECT_FLOAT_EQ(X(late), 1.0f);
}

}  // namespace
