#pragma once

#include <chrono>
#include <limits>
#include <optional>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;
class RigidBody;

struct RayHit {
    Ref<Collider> collider;
    Ref<RigidBody> body;  ///< Empty for scenery.
    glm::vec3 point;
    glm::vec3 normal;
    float distance = 0.0f;
    int triangle = -1;  ///< Only on a mesh collider, like `uv`.
    glm::vec2 uv;
};

/// Whether a query also finds triggers.
enum class Triggers { Include, Skip };

/// Queries see every collider where it is now, even if it was made or moved earlier in the same frame.
namespace physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = kUnlimited,
                              LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);

/// The colliders that reach into the volume, in the order in which they were enabled.
Refs<Collider> OverlapBox(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation = {},
                          LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);
Refs<Collider> OverlapSphere(glm::vec3 centre, float radius, LayerMask layers = LayerMask::All(),
                             Triggers triggers = Triggers::Include);

/// Whether colliders on the two layers collide and set off each other's triggers. At first all do.
/// A collider at rest goes by the layer that its object had when it last moved.
bool LayersCollide(int first, int second);
void SetLayersCollide(int first, int second, bool collide);

/// Wall time spent inside the rigid-body library so far, for telling its cost from the engine's.
std::chrono::nanoseconds SolverTime();

inline constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};

}  // namespace physics
}  // namespace engine
