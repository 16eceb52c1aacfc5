/*
 * Steers each car along its whole track by joystick, under each camera, as a player's thumb would.
 * In every frame the test compares the car with the nearest point of the centre line, checks that
 * car and road are visible, and turns the heading error into a new finger position.
 */
#include "scenes/joyride.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/path/scene_path.h"
#include "engine/scene/scene_object.h"
#include "game/flow/level_manager.h"
#include "game/race/car_forward_point_controller.h"
#include "support/test_engine.h"

namespace {

using test::JoyrideCamera;
using test::JoyrideCar;

constexpr glm::vec2 kThumb{540, 400};
constexpr float kStickRadius = 150.0f;  ///< Pixels; a little inside the rim, so that the base stays put.

/// From -1 to 1, toward a point on the centre line ahead.
float SteeringFor(const engine::Transform& car, const engine::ScenePath& path) {
    const float distance = path.ClosestDistance(car.Position());
    // The aim starts from the centre line, not from the car, so a car that has drifted sideways is
    // steered back as well as along the bend ahead.
    const glm::vec3 aim = path.PointAt(distance) + path.DirectionAt(distance + 8.0f) * 20.0f;
    const float error = engine::SignedAngle(engine::Flattened(car.Forward()),
                                            engine::Flattened(aim - car.Position()), engine::kUp);
    // An error of 7.5 degrees gives half steering, and 15 or more gives full.
    return std::clamp(error / 15.0f, -1.0f, 1.0f);
}

bool IsOnScreen(glm::vec3 point) {
    const glm::vec3 seen = engine::Camera::Main()->WorldToScreen(point);
    // The depth test is needed because a point behind the camera can still project inside the
    // screen rectangle.
    return seen.z > 0.0f && engine::Rect{{}, engine::ScreenSize()}.Contains(seen);
}

class Joyride : public testing::TestWithParam<std::tuple<JoyrideCar, JoyrideCamera>> {};

TEST_P(Joyride, TheJoystickTakesTheCarToTheFinishWithTheCarAndTheRoadInView) {
    test::TestEngine game(std::apply(test::JoyrideScene, GetParam()));
    ASSERT_TRUE(game.RunUntil([] { return bool(engine::FindObject("Car")); }));
    const engine::Transform& car = engine::FindObject("Car")->GetTransform();
    const engine::ScenePath& path = *CarForwardPointController::Instance->PathReference();
    game.Run(0.5f);

    game.Press(kThumb);
    for (int frame = 0; LevelManager::Instance->InPlayMode(); ++frame) {
        const float distance = path.ClosestDistance(car.Position());
        SCOPED_TRACE(distance);
        // Ends the run after 30 seconds at 60 frames a second, in case the car gets stuck and play
        // never stops.
        ASSERT_LT(frame, 30 * 60);
        ASSERT_LT(glm::distance(car.Position(), path.PointAt(distance)), 3.0f);
        ASSERT_GT(car.Up().y, 0.95f);
        ASSERT_TRUE(IsOnScreen(car.Position()));
        ASSERT_TRUE(IsOnScreen(path.PointAt(distance + 10.0f)));
        // Also lets the frame pass: nothing else in the loop advances the game.
        game.MoveTo(kThumb + glm::vec2(kStickRadius * SteeringFor(car, path), 0));
    }
    // Leaving play mode does not prove a finish, so the car must also be near the end of the path.
    EXPECT_GT(path.ClosestDistance(car.Position()), path.Length() - 5.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryPairing, Joyride,
                         testing::Combine(testing::Values(JoyrideCar::OG, JoyrideCar::Experimental,
                                                          JoyrideCar::Custom),
                                          testing::Values(JoyrideCamera::V2, JoyrideCamera::V3,
                                                          JoyrideCamera::V4, JoyrideCamera::V5)));

}  // namespace
