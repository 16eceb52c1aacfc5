/*
 * Keeps this object's transform registered as a follower of the physics world's interpolation for
 * as long as the component is enabled.
 */
#include "engine/physics/step_smoother.h"

#include "engine/physics/backend/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

void StepSmoother::OnEnable() {
    Use<physics::PhysicsWorld>().interpolation.AddFollower(GetTransform());
}

void StepSmoother::OnDisable() {
    Use<physics::PhysicsWorld>().interpolation.RemoveFollower(GetTransform());
}

}  // namespace engine
