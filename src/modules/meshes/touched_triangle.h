#pragma once

#include <optional>

#include "engine/core/maths.h"
#include "engine/scene/layers.h"

namespace engine {
class Mesh;
class MeshCollider;
}  // namespace engine

namespace Project::Mesh {

struct TouchedTriangle {
    int firstIndex;    ///< Where its three entries begin among the mesh's indices.
    glm::vec3 centre;  ///< In the world, as the mesh stands now; the collider may lag behind.
};

/// The triangle of `mesh` that the ray hits, unless it hits something other than `collider` first.
std::optional<TouchedTriangle> FindTriangle(const engine::Ray& ray, const engine::Mesh& mesh,
                                            engine::MeshCollider& collider,
                                            engine::LayerMask layers = engine::LayerMask::All());

/// The same for the main camera's ray through the pointer, while that is held.
std::optional<TouchedTriangle> FindHeldTriangle(const engine::Mesh& mesh, engine::MeshCollider& collider,
                                                engine::LayerMask layers = engine::LayerMask::All());

}  // namespace Project::Mesh
