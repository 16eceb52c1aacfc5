#pragma once

#include <memory>
#include <optional>

#include <btBulletCollisionCommon.h>

#include "engine/physics/collider.h"

namespace engine::physics {

/// Where a ray meets a solid, in the solid's own space.
struct SurfacePoint {
    float distance = 0.0f;
    glm::vec3 normal;
    int triangle = -1;
    glm::vec2 uv;
};

/// A collider's geometry at its size in the world, about its own centre.
class Solid {
public:
    /// Null for a mesh without triangles. Bullet's shapes carry `userPointer`.
    static std::unique_ptr<Solid> Make(const Geometry& geometry, glm::vec3 scale, void* userPointer);
    virtual ~Solid() = default;

    virtual btCollisionShape& Exact() = 0;
    /// What a body collides with.
    virtual btConvexShape& Convex() = 0;
    /// The radius of the largest ball inside it.
    virtual float InnerRadius() const = 0;
    /// Where the ray enters; nothing if it starts inside.
    virtual std::optional<SurfacePoint> Cast(const Ray& ray, float maxDistance) = 0;
    /// Readies it to touch bodies, which a trigger never does. Only a mesh needs it, and it costs.
    virtual void PrepareForContacts() {}
};

bool Overlap(const btCollisionShape& first, const btTransform& firstPose, const btCollisionShape& second,
             const btTransform& secondPose);

}  // namespace engine::physics
