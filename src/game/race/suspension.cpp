/*
 * Waits for `onStart` and then gives every wheel the same spring, sized for an equal share of the
 * vehicle's load.
 */
#include "game/race/suspension.h"

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"
#include "game/race/race_initializer.h"
#include "game/vehicle/speed_block_master.h"

void Suspension::OnFirstFrame() {
    RaceInitializer::Instance->onStart.Add(this, &Suspension::FitSprings);
}

void Suspension::FitSprings() {
    const CarController& car = *CarController::Instance;
    const auto& wheels = AssembleManager::Instance->wheels;
    const float downForce = car.speedBlockMaster->GetVerticalForce() * CarController::kDownForceScale;
    // Gravity points down, so subtracting adds the weight: at -10, a mass of 200 and a down force
    // of 400 make 2400, or 600 for each of four wheels.
    const float load = downForce - car.rb->Mass() * engine::physics::kGravity.y;
    const float share = 1.0f / float(wheels.size());
    const auto spring = engine::Spring::Carrying(load * share, sag, car.rb->Mass() * share);
    for (const auto& wheel : wheels) {
        wheel->Owner().Get<engine::Joint>()->SetMotion({.alongY = {-extension, compression, spring}});
    }
}
