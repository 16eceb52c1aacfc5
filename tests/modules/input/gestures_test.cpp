/*
 * Checks how raw touches become swipes, map panning and points on a plane in the world. Each test
 * builds a bare engine, creates just the components it needs and plays a finger in screen pixels,
 * where y grows upwards. The expected values rest on screen positions relative to the middle and
 * on the axes of the object being moved.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "modules/input/drag_reporter.h"
#include "modules/input/map_pan_controller.h"
#include "modules/input/plane_input_controller.h"
#include "modules/input/swipes.h"
#include "modules/input/trigger_area_detector.h"
#include "support/test_engine.h"

namespace {

constexpr glm::vec2 kMiddle{540, 960};

// The cases enclose the limits: 19 pixels make a swipe and 17 do not, and 40 pixels spread over 90
// frames are too slow. An exact diagonal such as 40, 40 counts as vertical.
TEST(InputManager, ReportsOneSwipeForATouchThatGoesFarEnoughInTime) {
    const struct {
        glm::vec2 travel;
        int frames;
        std::vector<Dir> swipes;
    } cases[] = {
        {{19, 0}, 5, {Dir::RIGHT}}, {{-200, 50}, 20, {Dir::LEFT}},
        {{40, 40}, 1, {Dir::UP}},   {{5, -40}, 5, {Dir::DOWN}},
        {{17, 0}, 5, {}},           {{40, 0}, 90, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", c.travel.x, c.travel.y));
        test::TestEngine game;
        std::vector<Dir> swipes;
        engine::CreateObject("Input").Add<InputManager>().onSwipe.Add(
            [&](Dir dir) { swipes.push_back(dir); });
        game.Press(kMiddle);
        game.MoveTo(kMiddle + c.travel, c.frames);
        // The finger is never lifted, so both the swipe and the UnrecognizedInput message have to
        // come while it is still down.
        game.Run(0.5f);
        EXPECT_EQ(swipes, c.swipes);
        EXPECT_EQ(game.CountLogged("UnrecognizedInput"), c.swipes.empty() ? 1 : 0);
    }
}

TEST(MapPanController, AFlingOnATouchAreaGlidesAlongTheTargetsAxesWithinTheRange) {
    test::TestEngine game;
    engine::SceneObject& area = engine::CreateObject("Canvas").Add<engine::Canvas>().Owner().AddChild("Area");
    engine::Widget::Of(area).SetSize({600, 600});
    area.Add<engine::Image>();
    area.Add<TriggerAreaDetector>();

    engine::Transform& map = engine::CreateObject("Map", {0, 7, 0}).GetTransform();
    map.SetEuler({40, 90, 0});
    auto& pan = map.Owner().Add<MapPanController>();
    pan.dragReporter = map.Owner().Add<DragReporter>();
    pan.dragTarget = map;
    pan.dragMult = {1, 1};
    pan.positionRange = {2, 5};
    pan.maxSpeed = 6.0f;

    // This drag runs outside the touch area, so the map must not move.
    game.Drag({100, 100}, {100, 400}, 10);
    EXPECT_EQ(map.Position(), glm::vec3(0, 7, 0));

    game.Drag(kMiddle, kMiddle + glm::vec2(0, 250), 10);
    // A speed of 6 covers 1 unit in a sixth of a second, which bounds how far the short drag can
    // take the map.
    const float atRelease = map.Position().x;
    EXPECT_LT(atRelease, 1.0f) << "the speed is capped";
    game.Run(1);
    EXPECT_NEAR(map.Position().x - atRelease, 0.4f, 0.12f);

    // The offsets are clamped to 2 and 5, so 9, -9 becomes 2, -5. With a yaw of 90 degrees the
    // map's right is -z and its forward is +x, which gives x = -5 and z = -2 while the height
    // stays 7.
    pan.Focus({9, -9});
    EXPECT_LT(glm::distance(map.Position(), {-5, 7, -2}), 0.001f);
}

TEST(PlaneInputController, FindsThePointerOnItsPlaneUnlessThatLiesBehind) {
    test::TestEngine game;
    auto& camera = engine::CreateObject("Camera").Add<engine::Camera>();
    auto& plane = engine::CreateObject("Plane", {3, 0, 10}).Add<PlaneInputController>();
    plane.cam = camera;
    game.Press(kMiddle);

    // The argument is an offset from the pointer: 960 + 960 reaches the top edge, 30 degrees above
    // the view axis, so the height at distance 10 is 10 * tan(30°), about 5.77.
    const glm::vec3 point = PlaneInputController::GetInputPointOnPlane({0, 960, 0});
    EXPECT_LT(glm::distance(point, {0, 10.0f * std::tan(glm::radians(30.0f)), 10}), 0.001f);

    // At 90 degrees the ray runs along the plane and at 180 degrees away from it; both give the
    // zero vector.
    for (const float yaw : {90.0f, 180.0f}) {
        camera.GetTransform().SetEuler({0, yaw, 0});
        EXPECT_EQ(PlaneInputController::GetInputPointOnPlane(), glm::vec3());
    }
    // The failed queries leave the plane object and rpoint at the last point found.
    EXPECT_EQ(plane.GetTransform().Position(), point);
    EXPECT_EQ(*PlaneInputController::rpoint, point);
}

}  // namespace
