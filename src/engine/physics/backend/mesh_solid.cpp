/*
 * Turns a mesh into triangles that Bullet can collide with and rays can hit. The constructor bakes
 * the scale into its own positions, and Bullet reads those arrays in place, so they must not be
 * resized afterwards. Cast lets Bullet's tree pick the triangles near the ray, and CastAtTriangle
 * settles each hit from the same arrays. Edge data and the convex hull are built when first asked
 * for.
 */
#include "engine/physics/backend/mesh_solid.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/backend/bullet_maths.h"
#include "engine/render/mesh.h"

namespace engine::physics {
namespace {

/// The share of a triangle by which it is widened, so that no ray slips between two neighbours.
constexpr float kEdgeTolerance = 1e-5f;
constexpr float kHullMargin = 0.01f;

std::vector<glm::vec3> ScaledPositions(const Mesh& mesh, glm::vec3 scale) {
    std::vector<glm::vec3> positions = mesh.positions;
    for (glm::vec3& position : positions) position *= scale;
    return positions;
}

/// A mirroring scale would turn the triangles inside out.
std::vector<int> FrontFacingIndices(const Mesh& mesh, glm::vec3 scale) {
    std::vector<int> indices(mesh.indices.begin(), mesh.indices.end());
    // Only an odd number of mirrored axes flips the winding: (-1, 1, 1) turns corners 0, 1, 2 into
    // 0, 2, 1, while (-1, -1, 1) amounts to a rotation.
    if (scale.x * scale.y * scale.z >= 0.0f) return indices;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        std::swap(indices[first + 1], indices[first + 2]);
    }
    return indices;
}

}  // namespace

// The order of the members matters: Bullet's array points into positions and indices, and the
// surface builds its tree from that array at once.
MeshSolid::MeshSolid(const Mesh& mesh, glm::vec3 scale)
    : positions(ScaledPositions(mesh, scale)),
      uvs(mesh.uvs),
      indices(FrontFacingIndices(mesh, scale)),
      triangles(mesh.TriangleCount(), indices.data(), 3 * sizeof(int), mesh.VertexCount(), &positions[0].x,
                sizeof(glm::vec3)),
      surface(&triangles, /*useQuantizedAabbCompression=*/true) {}

void MeshSolid::PrepareForContacts() {
    if (std::exchange(prepared, true)) return;
    btGenerateInternalEdgeInfo(&surface, &edges);
}

btConvexShape& MeshSolid::Convex() {
    if (hull) return *hull;
    btConvexHullComputer outline;
    outline.compute(&positions[0].x, sizeof(glm::vec3), static_cast<int>(positions.size()), 0.0f, 0.0f);
    hull = std::make_unique<btConvexHullShape>(&outline.vertices[0].x(), outline.vertices.size());
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    // Lets Shape::Of find the same shape from the hull as from the surface.
    hull->setUserPointer(surface.getUserPointer());
    return *hull;
}

std::optional<SurfacePoint> MeshSolid::Cast(const Ray& ray, float maxDistance) {
    std::optional<SurfacePoint> nearest;
    TriangleVisitor visitor([&](const btVector3*, int triangle) {
        const std::optional<SurfacePoint> hit = CastAtTriangle(ray, triangle);
        // Triangles come in no order of distance, so each hit lowers the limit for the next.
        if (hit && hit->distance <= (nearest ? nearest->distance : maxDistance)) nearest = hit;
    });
    surface.performRaycast(&visitor, ToBullet(ray.origin), ToBullet(ray.PointAt(maxDistance)));
    return nearest;
}

std::optional<SurfacePoint> MeshSolid::CastAtTriangle(const Ray& ray, int triangle) const {
    const int* corner = &indices[3 * static_cast<std::size_t>(triangle)];
    const glm::vec3 toSecond = positions[corner[1]] - positions[corner[0]];
    const glm::vec3 toThird = positions[corner[2]] - positions[corner[0]];
    const glm::vec3 normal = glm::cross(toSecond, toThird);
    const float facing = -glm::dot(ray.direction, normal);
    // Rays from behind or along the plane miss, as do triangles without area, which also keeps
    // zero out of the divisions below.
    if (facing <= 0.0f) return {};

    const glm::vec3 toOrigin = ray.origin - positions[corner[0]];
    const glm::vec3 sweep = glm::cross(toOrigin, ray.direction);
    // For corners (0, 0, 0), (1, 0, 0), (0, 1, 0) and a ray from (0.25, 0.5, 2) along (0, 0, -1),
    // second is 0.25, third 0.5, first 0.25 and the distance 2.
    const float second = glm::dot(toThird, sweep) / facing;
    const float third = -glm::dot(toSecond, sweep) / facing;
    const float first = 1.0f - second - third;
    const float distance = glm::dot(toOrigin, normal) / facing;
    if (distance < 0.0f || std::min({first, second, third}) < -kEdgeTolerance) return {};

    SurfacePoint hit{distance, glm::normalize(normal), triangle};
    if (!uvs.empty()) hit.uv = uvs[corner[0]] * first + uvs[corner[1]] * second + uvs[corner[2]] * third;
    return hit;
}

}  // namespace engine::physics
