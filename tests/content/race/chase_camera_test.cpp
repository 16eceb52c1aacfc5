/*
 * Swerves a vehicle across a straight track and checks that the chase camera keeps looking down
 * the track while its field of view widens at a limited rate. The greatest turns and the fastest
 * widening are gathered frame by frame and judged at the end, so even a brief excess counts.
 */
#include <gmock/gmock.h>

#include "content/race/test_race.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "game/race/car_camera_setup_controller.h"

namespace test {
namespace {

float DegreesOffTheTrack(const engine::Transform& transform) {
    // The track runs along z, so the z of a unit direction is the cosine of its angle: 0.966 means
    // 15 degrees. Rounding can push it just past 1, where acos would give NaN, hence the clamp.
    return glm::degrees(std::acos(std::clamp(transform.Forward().z, -1.0f, 1.0f)));
}

TEST(ChaseCamera, LooksDownTheTrackAndWidensSteadilyWhileTheVehicleIsTurnedAcrossIt) {
    TestRace race(Buggy(), StraightTrack(400));
    race.Go();
    race.game.Run(2.0f);
    const CarCameraSetupController& chase = *engine::FindFirst<CarCameraSetupController>();
    const engine::VirtualCamera& view = *chase._carVirtualCamera;
    EXPECT_EQ(view.fieldOfView, chase._minFOV);
    EXPECT_LT(DegreesOffTheTrack(chase.GetTransform()), 1.0f);

    // A hard swerve between the walls: the view keeps to the track, and widens no faster than its rate.
    race.game.MoveTo(race.kGrip + glm::vec2(400, 0), 6);
    float fieldOfView = view.fieldOfView;
    float fastestWidening = 0.0f;
    float carTurn = 0.0f;
    float cameraTurn = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        race.game.Step();
        fastestWidening = std::max(fastestWidening, (view.fieldOfView - fieldOfView) / engine::time::Delta());
        fieldOfView = view.fieldOfView;
        carTurn = std::max(carTurn, DegreesOffTheTrack(race.Car().GetTransform()));
        cameraTurn = std::max(cameraTurn, DegreesOffTheTrack(chase.GetTransform()));
    }
    // Unless the car turns clearly, a steady camera proves nothing. For a car turned by 20 degrees
    // the camera has to stay under 5.
    EXPECT_GT(carTurn, 15.0f);
    EXPECT_LT(cameraTurn, carTurn / 4.0f);
    EXPECT_GT(fastestWidening, 0.0f);
    // The rate is a share of the whole range per second: a range of 20 degrees at a rate of 0.5
    // allows 10 degrees a second, plus a thousandth for rounding.
    EXPECT_LE(fastestWidening, (chase._maxFOV - chase._minFOV) * chase._rateOfChangeForFOV * 1.001f);
}

}  // namespace
}  // namespace test
