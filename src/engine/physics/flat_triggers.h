#pragma once

#include "engine/physics/collider.h"

// Triggers for things that are played in x and y. They reach far along z, so that sprites meet however they
// are layered, and bring a kinematic body to an object that belongs to none. They report through the
// ordinary trigger hooks.
namespace engine {

Collider& AddDiscTrigger(SceneObject& object, float radius);
Collider& AddRectangleTrigger(SceneObject& object, glm::vec2 size);

}  // namespace engine
