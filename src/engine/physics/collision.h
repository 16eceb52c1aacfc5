#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace engine {

class Collider;

/// Two solid colliders in touch, as one of them sees it. At least one belongs to a dynamic body.
///
/// For collisions and triggers alike, the stay hook runs in every step of a touch, the first included, though
/// not for bodies that collide in their sleep. The exit hook also follows when a collider is switched off,
/// but not when it is destroyed; it is given the last touch again.
struct Collision {
    Ref<Collider> own;
    Ref<Collider> other;
    glm::vec3 point;
    glm::vec3 normal;            ///< Away from the other collider.
    glm::vec3 relativeVelocity;  ///< The other's velocity less its own, from before the impact.
};

}  // namespace engine
