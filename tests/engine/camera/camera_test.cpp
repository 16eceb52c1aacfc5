/*
 * Checks that world points, screen points and screen rays agree in both projections, and which of
 * several cameras counts as the main one. The engine is built first because the cameras are
 * created in its scene. The expected pixels belong to a view 1080 wide and 1920 high, with depth
 * as the third coordinate.
 */
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "scenes/render_scenes.h"
#include "support/test_engine.h"

namespace engine {
namespace {

TEST(Camera, ConvertsBetweenWorldAndScreenWhateverItsScale) {
    const struct {
        bool orthographic;
        glm::vec3 world;
        glm::vec3 screen;
    } cases[] = {
        {false, {11, 2, 0}, {540, 960, 10}},   {false, {11, 12, 0}, {540, 1920, 10}},
        {false, {11, 2, -5}, {1020, 960, 10}}, {true, {11, -3, 0}, {540, 0, 10}},
        {true, {41, 2, 2.5f}, {60, 960, 40}},
    };
    test::TestEngine game;
    Camera& camera = test::AddCamera({1, 2, 0}, {2, 2, 0});
    camera.fieldOfView = 90;
    // The scale must not leak into the result. At 90 degrees, 10 units ahead shows 20 units over
    // 1920 pixels, so z = -5 lands at 540 + 5 * 96 = 1020.
    camera.GetTransform().SetLocalScale(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("at {}, {}", c.screen.x, c.screen.y));
        camera.orthographic = c.orthographic;
        EXPECT_LT(glm::distance(camera.WorldToScreen(c.world), c.screen), 0.01f);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(c.screen), c.world), 0.001f);
        const Ray ray = camera.ScreenRay(c.screen);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, c.world)), c.world), 0.001f);
    }
    camera.orthographic = false;
    EXPECT_LT(camera.WorldToScreen({-5, 2, 0}).z, 0);
    // At the camera's own position the depth is zero, where a plain perspective divide would give
    // infinity or NaN.
    EXPECT_TRUE(IsFinite(camera.WorldToScreen({1, 2, 0})));
}

TEST(Camera, TheMainOneIsTheLastEnabledThatIsNoOverlay) {
    test::TestEngine game;
    EXPECT_FALSE(Camera::Main());
    Camera& first = test::AddCamera({}, kForward);
    Camera& second = test::AddCamera({}, kForward);
    test::AddCamera({}, kForward).overlay = true;
    EXPECT_EQ(Camera::Main().Get(), &second);
    second.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main().Get(), &first);
}

}  // namespace
}  // namespace engine
