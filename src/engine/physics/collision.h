#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace engine {

class Collider;

/// Two solid colliders in touch, as one of them sees it. At least one belongs to a dynamic body. An exit
/// repeats the last touch; there is none when a collider is destroyed.
struct Collision {
    Ref<Collider> own;
    Ref<Collider> other;
    glm::vec3 point;
    glm::vec3 normal;            ///< Away from the other collider.
    glm::vec3 relativeVelocity;  ///< The other's velocity less its own, from before the impact.
};

}  // namespace engine
