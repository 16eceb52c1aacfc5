/*
 * Drives virtual cameras through a director onto one real camera and checks the view that comes
 * out. The fixture supplies the lens, its director, a car to follow and one virtual camera. A test
 * sets targets, damping or blends, steps the engine, and then reads the lens's transform, so a
 * change shows up only after a step.
 */
#include "engine/camera/virtual_camera.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/target_group.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using engine::CreateObject;
using engine::VirtualCamera;

class VirtualCameras : public testing::Test {
protected:
    static VirtualCamera& Viewpoint(glm::vec3 position, int priority) {
        auto& camera = CreateObject("Viewpoint", position).Add<VirtualCamera>();
        camera.priority = priority;
        return camera;
    }

    float GapTo(glm::vec3 position) const { return glm::distance(view.Position(), position); }
    float AngleTo(glm::vec3 point) const { return engine::Angle(view.Forward(), point - view.Position()); }

    // Members are initialised in this order, so the engine is up before objects are created in it,
    // and lens exists before the members taken from it.
    test::TestEngine game;
    engine::Camera& lens = CreateObject("Camera").Add<engine::Camera>();
    engine::CameraDirector& director = lens.Owner().Add<engine::CameraDirector>();
    engine::Transform& view = lens.GetTransform();
    engine::Transform& car = CreateObject("Car").GetTransform();
    VirtualCamera& chase = Viewpoint({}, 10);
};

TEST_F(VirtualCameras, TheDirectorCutsToTheFirstAndBlendsToAHigherPriority) {
    VirtualCamera& far = Viewpoint({10, 0, 0}, 20);
    far.fieldOfView = 80.0f;
    far.GetTransform().SetEuler({40, 300, 0});
    game.Step();
    EXPECT_EQ(view.Position(), glm::vec3(10, 0, 0));

    director.defaultBlend = {engine::BlendStyle::Linear, 2.0f};
    chase.priority = 999;
    // A quarter of the 2 second blend: x falls from 10 to 7.5, the field of view from 80 to 75 on
    // its way to 60, pitch from 40 to 30, and yaw rises from 300 to 315, taking the short way to
    // 360.
    game.Run(0.5f);
    EXPECT_EQ(director.LiveCamera(), engine::Ref(chase));
    EXPECT_NEAR(view.Position().x, 7.5f, 1e-3f);
    EXPECT_NEAR(lens.fieldOfView, 75.0f, 1e-3f);
    EXPECT_LT(engine::Angle(view.Rotation(), engine::FromEuler(30, 315, 0)), 0.1f);
    game.Run(1.6f);
    EXPECT_FALSE(director.IsBlending());

    director.defaultBlend.style = engine::BlendStyle::Cut;
    chase.SetEnabled(false);
    game.Step();
    EXPECT_EQ(view.Position(), glm::vec3(10, 0, 0));
}

TEST_F(VirtualCameras, ABlendNeverJumpsWhenInterruptedOrWhenItsCameraIsDestroyed) {
    game.Step();
    VirtualCamera& other = Viewpoint({10, 0, 0}, 20);
    for (int frame = 0; frame < 120; ++frame) {
        if (frame == 30) engine::Destroy(other.Owner());
        const glm::vec3 before = view.Position();
        game.Step();
        ASSERT_LT(GapTo(before), 0.3f) << frame;
        // Ten frames after the loss the view is still more than halfway out, so it glides back to
        // chase instead of cutting.
        ASSERT_TRUE(frame != 40 || view.Position().x > 5.0f);
    }
    EXPECT_EQ(view.Position(), glm::vec3());
}

TEST_F(VirtualCameras, ABlendKeepsTheSubjectInViewAndTheHorizonLevel) {
    chase.GetTransform().SetPosition({8, 6, 3});
    chase.GetTransform().LookAt(car.Position());
    game.Step();
    // The ends of the blend stand on different sides of the car. Blending position and rotation
    // separately would let the car drift out of view on the way, so the aim has to fit the blended
    // position.
    Viewpoint({0, 3, -10}, 20).lookAt = car;
    for (int frame = 0; frame < 70; ++frame) {
        game.Step();
        ASSERT_LT(AngleTo(car.Position()), 0.1f);
        ASSERT_NEAR(view.Right().y, 0.0f, 1e-4f);
    }
}

TEST_F(VirtualCameras, OffsetsAreMeasuredInTheChosenAxes) {
    car.SetPose({1, 0, 0}, engine::FromEuler(30, 90, 0));
    chase.follow = chase.lookAt = car;
    chase.followOffset = {0, 0, -10};
    chase.aimOffset = {2, 0, 0};
    // The car stands at x = 1, pitched 30 and turned 90 degrees. World ignores both angles.
    // Heading uses the yaw alone: 1 - 10 = -9 on x. Target adds the pitch: 1 - 10 * cos 30 =
    // -7.66, raised by 10 * sin 30 = 5.
    const std::pair<engine::FollowAxes, glm::vec3> cases[] = {{engine::FollowAxes::World, {1, 0, -10}},
                                                              {engine::FollowAxes::Heading, {-9, 0, 0}},
                                                              {engine::FollowAxes::Target, {-7.66f, 5, 0}}};
    for (const auto& [axes, position] : cases) {
        chase.followAxes = axes;
        game.Step();
        EXPECT_LT(GapTo(position), 1e-3f);
        EXPECT_LT(AngleTo({1, 0, -2}), 0.1f);
    }
}

TEST_F(VirtualCameras, TheLagIsTheSameAtAnyFrameRateHoweverUneven) {
    constexpr float kSpeed = 30.0f;
    constexpr float kDamping = 0.2f;
    chase.follow = car;
    chase.followOffset = {};
    // Only z is damped, and it is measured along the car's heading, here world x. The car's climb
    // must therefore show no lag.
    chase.followDamping = {0.0f, 0.0f, kDamping};
    car.SetEuler({0, 90, 0});
    const std::vector<float> rhythms[] = {{1 / 20.0f}, {1 / 144.0f}, {0.004f, 0.05f, 0.016f}};
    for (const auto& frameTimes : rhythms) {
        // Clears the lag left by the previous rhythm, since the formula below starts from zero.
        chase.Snap();
        game.Step();
        float elapsed = 0.0f;
        for (int frame = 0; elapsed < 1.5f; ++frame) {
            const float frameTime = frameTimes[frame % frameTimes.size()];
            game.Clock().frameTime = frameTime;
            elapsed += frameTime;
            car.Translate(glm::vec3(0.0f, 1.0f, kSpeed) * frameTime);
            game.Step();
            // The exact lag behind a target at steady speed, which tends to 30 * 0.2 = 6. After
            // one frame of 0.05 s it is 1.33; moving the target 1.5 first and then decaying the
            // gap would give 1.17, an error that varies with the frame time.
            const float lag = kSpeed * kDamping * (1.0f - std::exp(-elapsed / kDamping));
            ASSERT_LT(GapTo(car.Position() - engine::kRight * lag), 2e-3f) << elapsed;
        }
    }
}

TEST_F(VirtualCameras, TheHeadingSwingsTheShortWayAndTheAimCatchesUp) {
    car.SetEuler({0, 350, 0});
    chase.follow = chase.lookAt = car;
    chase.headingDamping = 0.3f;
    chase.aimDamping = 0.2f;
    game.Step();
    car.SetEuler({0, 10, 0});
    game.Run(0.2f);
    // About half of the 20 degrees from 350 to 10 is done, so the camera is near heading 0,
    // straight behind on z. The long way round would take it past the front of the car.
    EXPECT_LT(GapTo({0, 0, -10}), 0.2f);
    EXPECT_GT(AngleTo(car.Position()), 2.0f);
    game.Run(3.0f);
    EXPECT_LT(GapTo(car.Forward() * -10.0f), 0.01f);
    EXPECT_LT(AngleTo(car.Position()), 0.1f);
}

TEST_F(VirtualCameras, ACameraMovedByHandGlidesBackAndStaysWhenItsTargetIsGone) {
    chase.follow = chase.lookAt = car;
    chase.followDamping = glm::vec3(0.2f);
    game.Step();
    chase.GetTransform().SetPosition({10, 0, -10});
    game.Step();
    EXPECT_NEAR(view.Position().x, 9.4f, 0.3f);

    const glm::vec3 last = view.Position();
    engine::DestroyNow(car.Owner());
    game.Step(5);
    EXPECT_EQ(view.Position(), last);
}

TEST_F(VirtualCameras, NoiseAndTheLastHookChangeTheShotButLeaveNoTrace) {
    chase.noiseAmplitude = 2.0f;
    const auto lock = chase.onShotComposed.Add([](engine::CameraShot& shot) { shot.position.y = 10.0f; });
    float widestTurn = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        ASSERT_EQ(view.Position().y, 10.0f);
        widestTurn = std::max(widestTurn, engine::Angle(view.Forward(), engine::kForward));
    }
    EXPECT_NEAR(widestTurn, 2.0f, 0.9f);

    chase.noiseAmplitude = 0.0f;
    chase.onShotComposed.Remove(lock);
    game.Step();
    // Exact equality shows that noise and hook altered the composed shot and were not written back
    // into the camera's own pose.
    EXPECT_EQ(view.Position(), glm::vec3());
    EXPECT_EQ(view.Forward(), engine::kForward);
}

TEST_F(VirtualCameras, AGroupIsWatchedAtItsWeightedCentreInTheSameFrame) {
    engine::SceneObject& waypoint = CreateObject("Waypoint", {8, 0, 0});
    auto& group = CreateObject("Group").Add<engine::TargetGroup>();
    group.members = {{car, 3.0f}, {waypoint.GetTransform(), 1.0f}};
    chase.follow = group.GetTransform();
    game.Step();
    // The centre is (3 * 0 + 1 * 8) / 4 = 2 on x. The group has to move before the camera reads
    // it, or the view would be a frame late. A destroyed member loses its weight, which leaves the
    // car alone.
    EXPECT_LT(GapTo({2, 0, -10}), 1e-4f);
    engine::DestroyNow(waypoint);
    game.Step();
    EXPECT_LT(GapTo({0, 0, -10}), 1e-4f);
}

}  // namespace
