/*
 * Reads the steering stick and caps a body's level speed.
 */
#include "game/race/alternatives/car_motion.h"

#include "engine/physics/rigid_body.h"
#include "foundation/input/joystick.h"

float JoystickSteering() {
    return Joystick::Instance ? Joystick::Instance->X() : 0.0f;
}

float CapLevelSpeed(engine::RigidBody& body, float maxSpeed) {
    const glm::vec3 velocity = body.Velocity();
    // A level velocity of (30, 40) under a cap of 25 becomes (15, 20), keeping its direction.
    const glm::vec3 level = engine::ClampLength(engine::Flattened(velocity), maxSpeed);
    body.SetVelocity({level.x, velocity.y, level.z});
    return engine::InverseLerp(0.0f, maxSpeed, glm::length(level));
}
