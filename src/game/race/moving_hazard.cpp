/*
 * Derives the pose in each physics step from the rest pose and the elapsed time, not from the last
 * pose, so rounding errors do not build up.
 */
#include "game/race/moving_hazard.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

void MovingHazard::OnFirstFrame() {
    body = Owner().Get<engine::RigidBody>();
    restPosition = GetTransform().Position();
    restRotation = GetTransform().Rotation();
}

void MovingHazard::OnPhysicsStep() {
    age += engine::time::Delta();
    // With a period of 4, the offset is the full swing to the right at 1 second, 0 at 2 and the
    // full swing to the left at 3.
    const float offset = swing * std::sin(2.0f * engine::kPi * age / period);
    body->MovePosition(restPosition + restRotation * engine::kRight * offset);
    body->MoveRotation(restRotation * engine::AngleAxis(spin * age, engine::kUp));
}
