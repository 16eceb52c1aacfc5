/*
 * Drives several car controllers and follow cameras in small scenes built by hand, and checks
 * their motion against numbers that can be worked out on paper. The yard templates supply engine,
 * game manager and car, and add either a floor with a camera or a floating body with a controller.
 * Most tests set the tuning values, raise the level events that start or stop the component, step
 * the engine and read the result.
 */
#include <gmock/gmock.h>

#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/label.h"
#include "foundation/progress/currency.h"
#include "game/race/alternatives/car_custom_controller.h"
#include "game/race/alternatives/car_input_controller.h"
#include "game/race/alternatives/joystick_cars.h"
#include "game/race/alternatives/turning_cameras.h"
#include "game/race/car_forward_point_controller.h"
#include "game/vehicle/wheel.h"
#include "modules/lifecycle/game_manager.h"
#include "scenes/flow_scenes.h"
#include "scenes/joyride.h"
#include "scenes/proving_ground.h"
#include "support/test_engine.h"

namespace {

using engine::Curve;
using Shared::GameManager;

// Members are built in the order they are declared: the engine has to exist before the manager and
// the car can be created in it. The derived yards rely on the same order for what they add.
struct Yard {
    void StartLevel() const { GameManager::Raise(manager.OnLevelStartedEvent()); }

    test::TestEngine game;
    GameManager& manager = test::AddGameManager();
    engine::SceneObject& car = engine::CreateObject("Car", {0, 1, 0});
};

/// A camera over a floor at height 0, which follows a car that the test moves by hand.
template <class Camera>
struct CameraYard : Yard {
    // The box is 2 high and centred at -1, which puts its top at height 0.
    CameraYard() { test::MakeBox({0, -1, 0}, {200, 2, 200}); }

    engine::VirtualCamera& lens = engine::CreateObject("Lens").Add<engine::VirtualCamera>();
    Camera& camera = engine::CreateObject("Target").Add<Camera>([&](Camera& made) {
        made._followerTransform = car.GetTransform();
        made._groundLayer = engine::LayerMask::All();
        made._carVirtualCamera = lens;
        made._easeInOutCurveForFOV = Curve::Linear();
    });
};

/// A weightless body of mass 1000, which the default strength speeds up by 1 in each physics step.
template <class Controller>
struct FloatingCar : Yard {
    FloatingCar() {
        car.Add<engine::SphereCollider>();
        body.SetMass(1000.0f);
        body.SetUsesGravity(false);
        controller.speedCurve = Curve::Constant(1.0f);
        controller.forceOrigin = car.AddChild("Origin", {0, -1.5f, 0}).GetTransform();
        controller.SetSpeed(0.0f, 2500.0f);
        // One frame now brings one push, so the tests can count pushes by counting frames.
        game.Clock().frameTime = 0.02;
    }

    engine::RigidBody& body = car.Add<engine::RigidBody>();
    Controller& controller = car.Add<Controller>();
};

TEST(CameraIterationV2, LeansIntoATurnAtItsRatesWhileTheLevelRuns) {
    CameraYard<CameraIterationV2> yard;
    CameraIterationV2& camera = yard.camera;
    camera._cameraForwardVelocity = 4.0f;
    camera._easeInOutCurveForPositionOffset = camera._easeInOutCurveForAimOffset = Curve::Linear();
    camera._maxPositionHorizontalOffset = camera._maxAimHorizontalOffset = 10.0f;
    camera._rateOfChangeForPositionOffset = 0.4f;
    camera._rateOfChangeForAimOffset = 9.0f;
    camera.OnPassingInterpolatedTurning(-0.8f);
    // Far enough ahead that the camera cannot catch up, so the distance it covers shows its own
    // speed.
    yard.car.GetTransform().SetPosition({0, 1, 50});
    yard.game.Run(1);
    EXPECT_EQ(yard.lens.fieldOfView, 60.0f);

    yard.StartLevel();
    yard.game.Run(0.5f);
    // Half a second of play is all that counts: the second before the start and the one after the
    // failure must change nothing.
    GameManager::Raise(yard.manager.OnLevelFailedEvent());
    yard.game.Run(1);
    EXPECT_NEAR(yard.lens.fieldOfView, 75.0f, 0.01f);
    // The position offset moves at 0.4 a second, so half a second gives 0.2 of the maximum 10. The
    // aim offset, at 9 a second, has time to reach the whole turn of 0.8 and stands at 8.
    EXPECT_NEAR(yard.lens.followOffset.x, -2.0f, 0.01f);
    EXPECT_NEAR(yard.lens.aimOffset.x, -8.0f, 0.01f);
    EXPECT_NEAR(camera.GetTransform().Position().z, 2.0f, 0.1f);
}

TEST(CameraIterationV3, HeadsBetweenTheWayTheCarSlidesAndTheWayItFaces) {
    CameraYard<CameraIterationV3> yard;
    yard.StartLevel();
    for (int frame = 0; frame < 60; ++frame) {
        yard.car.GetTransform().Translate(engine::kRight * 0.1f);
        yard.game.Step();
    }
    // The car slides along x while it faces along z, and the heading halfway between is 45
    // degrees.
    EXPECT_NEAR(yard.camera.GetTransform().Euler().y, 45.0f, 0.1f);
    EXPECT_LT(glm::distance(yard.camera.GetTransform().Position(), {6, 0, 0}), 0.15f);
}

TEST(CameraIterationV4, MovesItsWaypointOnlyBetweenTwoPivotsThatExist) {
    CameraYard<CameraIterationV4> yard;
    yard.camera._targetGroup = engine::CreateObject("Group").Add<engine::TargetGroup>();
    yard.camera._waypointSwapVelocity = 100.0f;
    yard.StartLevel();
    auto& track = engine::CreateObject("Track").Add<CarForwardPointController>();
    for (const float z : {-10.0f, 30.0f})
        track._pivotPoints.emplace_back(engine::CreateObject("Pivot", {5, 3, z}).GetTransform());
    const engine::Ref waypoint = engine::FindObject("FakeWaypointTransform")->GetTransform();
    EXPECT_EQ(yard.camera._targetGroup->members.at(1).target, waypoint);

    // Index 0 has no pivot before it and index 2 is past the end of the two, so in both cases the
    // waypoint stays where the car is.
    for (const int index : {0, 2}) {
        track.PivotPointIndex = index;
        yard.game.Run(0.5f);
        EXPECT_EQ(waypoint->Position(), glm::vec3(0, 1, 0));
    }
    track.PivotPointIndex = 1;
    yard.game.Run(1);
    // Midway between pivots at z -10 and 30 is 10. The height is that of the floor, not the 3 of
    // the pivots.
    EXPECT_LT(glm::distance(waypoint->Position(), {5, 0, 10}), 0.01f);

    GameManager::Raise(yard.manager.OnLevelCompleteEvent());
    yard.game.Step(2);
    // The reference turns false because the waypoint object is destroyed once the level is over.
    EXPECT_FALSE(waypoint);
}

TEST(CarControllerOG, IsPushedWithinItsRangeLessSoInWaterAndNeverPastItsCap) {
    FloatingCar<CarControllerOG> yard;
    yard.controller._fakeGravityMultiplier = 0.0f;
    yard.controller.AddPower(1000.0f);
    // Measures the gain rather than the speed, so each check is independent of what came before.
    // The two steps taken ahead of each measurement let a change take hold first.
    const auto gainInTenSteps = [&] {
        const float before = yard.body.Velocity().z;
        yard.game.Step(10);
        return yard.body.Velocity().z - before;
    };
    yard.game.Step(2);
    EXPECT_NEAR(gainInTenSteps(), 10.0f, 0.01f);

    engine::BoxCollider& pond = test::MakeBox({}, {100, 100, 100});
    pond.SetTrigger(true);
    pond.Owner().tag = "Water";
    yard.game.Step(2);
    // Ten pushes in water add 3 where they added 10 outside it, so three tenths of the push is
    // left.
    EXPECT_NEAR(gainInTenSteps(), 3.0f, 0.01f);

    float share = 0.0f;
    yard.controller.OnPassingInterpolatedVelocityValue.Add([&](float value) { share = value; });
    yard.game.Step(200);
    EXPECT_EQ(yard.controller.InputVertical(), 1.0f);
    EXPECT_NEAR(yard.body.Velocity().z, 31.0f, 0.01f) << "the cap, and one step's push";
    EXPECT_FLOAT_EQ(share, 1.0f);
    EXPECT_LT(glm::distance(yard.body.CentreOfMass(), {0, -1.5f, 0}), 0.001f) << "however far it has gone";
}

TEST(CarControllerOG, GripWorksAgainstASlideAndAKillPaysTen) {
    FloatingCar<CarControllerOG> yard;
    yard.controller._fakeGravityMultiplier = 0.0f;
    // With no drive left, a change in sideways speed can come only from the grip.
    yard.controller.SetSpeed(0.0f, 0.0f);
    yard.controller.frictionCurve = Curve::Constant(1.0f);
    yard.controller.frictionPoint = yard.controller.forceOrigin;
    yard.body.SetVelocity({10, 0, 10});
    yard.game.Step(2);
    yard.controller.FrictionLogic();
    yard.game.Step();
    // The car faces along z, so the 10 along x is pure slide, and the grip takes 0.06 off it.
    EXPECT_NEAR(yard.body.Velocity().x, 9.94f, 0.001f);

    yard.controller.KillBonus();
    EXPECT_EQ(Currency::Balance(), 10);
}

TEST(CarControllerExperimental, WaitsForTheStartAndThenOnlyYaws) {
    FloatingCar<CarControllerExperimental> yard;
    yard.game.Step(10);
    EXPECT_EQ(yard.body.Velocity(), glm::vec3());

    yard.StartLevel();
    yard.body.SetAngularVelocity({1, 1, 1});
    yard.game.Step(2);
    EXPECT_GT(yard.body.Velocity().z, 0.9f);
    EXPECT_LT(yard.body.Velocity().y, 0.0f);
    // Spin about x and z is removed, while the 1 about the upright axis is kept.
    EXPECT_LT(glm::distance(yard.body.AngularVelocity(), engine::kUp), 0.01f);
}

TEST(CarControllerExperimental, PressesEachWheelDownByTheMassOfTheWholeCar) {
    FloatingCar<CarControllerExperimental> yard;
    const auto addBody = [&](float x) -> engine::RigidBody& {
        engine::SceneObject& object = yard.car.AddChild("Body", {x, 0, 0});
        object.Add<engine::SphereCollider>();
        auto& body = object.Add<engine::RigidBody>();
        body.SetMass(50.0f);
        body.SetUsesGravity(false);
        return body;
    };
    const engine::RigidBody& cargo = addBody(-3);
    const engine::RigidBody& wheel = addBody(3);
    wheel.Owner().Add<Wheel>();
    yard.game.Step(2);
    yard.StartLevel();
    yard.game.Step(50);
    // The masses add up to 1000 + 50 + 50 = 1100. Half of that as a force on a wheel of mass 50
    // gives 11 per second, and 50 steps of 0.02 make one second. The cargo counts in the sum but
    // is not pushed, having no wheel component.
    EXPECT_NEAR(wheel.Velocity().y, -1100.0f * 0.5f / 50.0f, 0.01f);
    EXPECT_EQ(cargo.Velocity().y, 0.0f);
}

TEST(CarCustomController, CapsItsTurnByTheStickAndHangsItsWeightUnderTheRoad) {
    test::TestEngine game(test::JoyrideScene(test::JoyrideCar::Custom, test::JoyrideCamera::V3));
    ASSERT_TRUE(game.RunUntil([] { return bool(engine::FindObject("Car")); }));
    const auto car = engine::FindFirst<CarCustomController>();
    const engine::Transform& axle = engine::FindObject("Axle")->GetTransform();
    // Copied by value, since the axle's own rotation changes as the car steers.
    const glm::quat atRest = axle.LocalRotation();
    game.Press({540, 400});
    game.MoveTo({500, 400});
    game.Run(0.5f);
    // The finger is 40 pixels left of where it pressed, which this stick reads as a quarter of its
    // range.
    EXPECT_NEAR(car->AngularVelocity().y, -0.25f * car->_maxAngulerVelocity, 0.001f);
    EXPECT_NEAR(car->Owner().Get<engine::RigidBody>()->CentreOfMass().y, -1.0f, 0.03f);
    EXPECT_GT(engine::Angle(atRest, axle.LocalRotation()), 10.0f);

    game.Release();
    game.Step(2);
    EXPECT_EQ(car->AngularVelocity().y, 0.0f);
}

TEST(CarInputController, ChasesTheFingerAsFastAsItLastMovedAndIsClearedByARelease) {
    Yard yard;
    auto& stick = yard.car.Add<CarInputController>();
    auto& label = yard.car.Add<engine::Label>();
    yard.car.Add<CarInputControllerDebug>().text = label;
    yard.game.Press({500, 500});
    yard.game.MoveTo({404, 500}, 8);
    // 96 pixels to the left give half, so the full range here is 192 pixels.
    EXPECT_NEAR(stick.Horizontal(), -0.5f, 0.001f);

    yard.game.MoveTo({212, 884}, 1);
    // The finger is 288 left and 384 up, a distance of 480, so the direction's horizontal part is
    // 288 / 480 = 0.6.
    EXPECT_NEAR(stick.Horizontal(), -0.6f, 0.001f) << "beyond the rim, only the direction counts";
    yard.game.MoveTo({213.2f, 500}, 1);
    // Level with the centre, the finger now points fully left, but it moved only 1.2 pixels
    // sideways, so the value creeps just 0.01 toward -1.
    EXPECT_NEAR(stick.Horizontal(), -0.61f, 0.001f);

    yard.game.Release();
    yard.game.Step();
    EXPECT_THAT(label.text, testing::StartsWith("Horizontal = 0\n_dragValueX = 0\n"));
}

}  // namespace
