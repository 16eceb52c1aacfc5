/*
 * Sets the body's drag from the vehicle's drive force, read through a curve in each physics step.
 */
#include "game/race/air_resistance.h"

#include "engine/physics/rigid_body.h"
#include "game/race/car_controller.h"
#include "game/vehicle/speed_block_master.h"

void AirResistance::OnPhysicsStep() {
    const CarController& car = *CarController::Instance;
    car.rb->drag = dragByForce.At(car.speedBlockMaster->carGeneratedForce);
}
