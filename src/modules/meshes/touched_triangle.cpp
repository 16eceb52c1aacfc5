/*
 * Casts a ray into the scene and reports a hit on one given collider as a triangle of its mesh.
 * The variant for the pointer only builds the ray and leaves all the checks to the general one;
 * neither keeps anything between calls.
 */
#include "modules/meshes/touched_triangle.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace Project::Mesh {

std::optional<TouchedTriangle> FindTriangle(const engine::Ray& ray, const engine::Mesh& mesh,
                                            engine::MeshCollider& collider, engine::LayerMask layers) {
    const auto hit = engine::physics::CastRay(ray, engine::physics::kUnlimited, layers);
    if (!hit || hit->collider.Get() != &collider) return std::nullopt;
    // The collider's triangle number is checked against this mesh, because the reads of `indices`
    // below have no check of their own. Triangle 4, for example, owns entries 12, 13 and 14.
    if (hit->triangle < 0 || hit->triangle >= mesh.TriangleCount()) return std::nullopt;

    const int first = hit->triangle * 3;
    glm::vec3 sum;
    for (const int corner : {0, 1, 2}) sum += mesh.positions.at(mesh.indices[first + corner]);
    return TouchedTriangle{first, collider.GetTransform().PointToWorld(sum / 3.0f)};
}

std::optional<TouchedTriangle> FindHeldTriangle(const engine::Mesh& mesh, engine::MeshCollider& collider,
                                                engine::LayerMask layers) {
    if (!engine::input::IsPointerHeld()) return std::nullopt;
    return FindTriangle(engine::Camera::Main()->ScreenRay(engine::input::PointerPosition()), mesh, collider,
                        layers);
}

}  // namespace Project::Mesh
