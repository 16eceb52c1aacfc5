/*
 * Drives the first vehicle into the props of the first level and checks that they fly apart while
 * the car keeps its speed. The lesson is followed first, because it makes the start button
 * available.
 */
#include <gtest/gtest.h>

#include "content/project.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/controls.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"
#include "playthrough/driver.h"
#include "playthrough/pupil.h"
#include "support/test_engine.h"

namespace {

TEST(LevelProps, TheFirstVehicleScattersAStackOfCratesWithoutSlowing) {
    test::TestEngine game{{.project = content::MakeProject(), .services = content::MakeLocalServices()}};
    playthrough::Hand hand(game.Input(), [&] { game.Step(); });
    hand.WaitFor("the build screen", [] { return bool(AssembleManager::Instance); });
    hand.Wait(0.5f);
    playthrough::FollowLesson(hand);
    hand.Tap(AssembleManager::Instance->assembleCanvas->startButton->Owner());

    const auto stack = engine::FindObject("Props")->GetAllInChildren<engine::RigidBody>();
    const auto crate = *std::ranges::find(stack, "Crate", [](auto prop) { return prop->Owner().name; });
    // Copied before the drive, since the crate itself will be knocked away.
    const glm::vec3 site = crate->Position();
    const engine::RigidBody& car = *CarController::Instance->rb;

    const content::Track track(content::LoadLevelPlans(engine::DefaultAssetFolder()).front());
    playthrough::Driver driver(hand, track, /*careless=*/true);
    for (int frame = 0; glm::distance(car.Position(), site) > 10.0f; ++frame) {
        // Ends the test if the car gets stuck and never comes within 10 units.
        ASSERT_LT(frame, 3000);
        driver.DriveOneFrame();
    }
    // Still kinematic this close, so nothing has pushed the stack over before the car arrives.
    EXPECT_TRUE(crate->IsKinematic());

    const float speed = glm::length(car.Velocity());
    for (int frame = 0; frame < 60; ++frame) {
        driver.DriveOneFrame();
        // Checked in each of the 60 frames: a car that came in at 20 must stay above 18
        // throughout.
        ASSERT_GT(glm::length(car.Velocity()), 0.9f * speed);
    }
    EXPECT_TRUE(std::ranges::any_of(stack, [&](auto prop) { return glm::length(prop->Velocity()) > 10.0f; }));
}

}  // namespace
