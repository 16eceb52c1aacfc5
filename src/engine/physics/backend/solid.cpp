/*
 * Turns a collider's geometry and a scale into a solid that holds a Bullet shape for collisions
 * and works out ray casts by itself. Solid::Make lets the kind of geometry choose a Scaled
 * overload, which settles the sizes and builds a box, a round solid or a mesh solid. The scale is
 * spent there, so the box and round solids hold final sizes. Their casts run about their own
 * centre and look for the way in.
 */
#include "engine/physics/backend/solid.h"

#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/mesh_solid.h"
#include "engine/render/mesh.h"

namespace engine::physics {
namespace {

/// An object that is scaled to nothing keeps this much of its collider.
constexpr float kLeastExtent = 1e-3f;
constexpr float kNever = std::numeric_limits<float>::infinity();

/// How far along `direction` a ray from `origin` enters a ball about zero. With one axis taken out of both
/// vectors, the ball is an endless cylinder.
float EntryIntoBall(glm::vec3 origin, glm::vec3 direction, float radius) {
    const float pace = glm::dot(direction, direction);
    if (pace == 0.0f) return kNever;
    // Distances count in lengths of `direction`, which need not be a unit: dividing by `pace`
    // keeps them valid for the whole ray after an axis is taken out. From (-5, 0, 0) along (1, 0,
    // 0) with radius 2, `nearest` is 5, `slack` 4 and the entry 3.
    const float nearest = -glm::dot(origin, direction) / pace;
    const glm::vec3 miss = origin + direction * nearest;
    const float slack = radius * radius - glm::dot(miss, miss);
    if (slack < 0.0f) return kNever;
    const float entry = nearest - std::sqrt(slack / pace);
    // A negative entry means that the ball lies behind or that the ray starts within it.
    return entry >= 0.0f ? entry : kNever;
}

class BoxSolid final : public Solid {
public:
    explicit BoxSolid(glm::vec3 halfExtents) : halfExtents(halfExtents), box(ToBullet(halfExtents)) {}

    btCollisionShape& Exact() override { return box; }
    btConvexShape& Convex() override { return box; }
    float InnerRadius() const override { return std::min({halfExtents.x, halfExtents.y, halfExtents.z}); }

    // Narrows the ray to the stretch between each pair of opposite faces: the latest way in must
    // not come after the earliest way out. With half extents of 1, a ray from (-3, 0, 0) along +x
    // enters at 2, would leave at 4, and gets the normal -x.
    std::optional<SurfacePoint> Cast(const Ray& ray, float maxDistance) override {
        SurfacePoint entry{.distance = -1.0f};
        float exit = maxDistance;
        for (int axis = 0; axis < 3; ++axis) {
            if (ray.direction[axis] == 0.0f) {
                if (std::abs(ray.origin[axis]) > halfExtents[axis]) return {};
                continue;
            }
            const float side = -Sign(ray.direction[axis]);
            const float toNearFace = (side * halfExtents[axis] - ray.origin[axis]) / ray.direction[axis];
            exit = std::min(exit, (-side * halfExtents[axis] - ray.origin[axis]) / ray.direction[axis]);
            if (toNearFace <= entry.distance) continue;
            entry = {.distance = toNearFace};
            entry.normal[axis] = side;
        }
        if (entry.distance < 0.0f || entry.distance > exit) return {};
        return entry;
    }

private:
    glm::vec3 halfExtents;
    btBoxShape box;
};

/// All points within `radius` of a stretch of one axis: a capsule, or a sphere when the stretch is nil.
class RoundSolid final : public Solid {
public:
    explicit RoundSolid(float radius, float halfLength = 0.0f, int axis = 0)
        : radius(radius), halfLength(halfLength), axis(axis), shape(MakeShape()) {}

    btCollisionShape& Exact() override { return *shape; }
    btConvexShape& Convex() override { return *shape; }
    float InnerRadius() const override { return radius; }

    std::optional<SurfacePoint> Cast(const Ray& ray, float maxDistance) override {
        if (glm::length(FromCore(ray.origin)) < radius) return {};
        float entry = EntryIntoBall(Across(ray.origin), Across(ray.direction), radius);
        // The endless cylinder counts only between the ends of the core; past them the two balls
        // below take over.
        if (entry != kNever && std::abs(ray.PointAt(entry)[axis]) > halfLength) entry = kNever;
        for (const float end : {-halfLength, halfLength}) {
            glm::vec3 origin = ray.origin;
            origin[axis] -= end;
            entry = std::min(entry, EntryIntoBall(origin, ray.direction, radius));
        }
        if (entry > maxDistance) return {};
        return SurfacePoint{entry, Normalized(FromCore(ray.PointAt(entry)))};
    }

private:
    std::unique_ptr<btConvexShape> MakeShape() const {
        if (halfLength == 0.0f) return std::make_unique<btSphereShape>(radius);
        // Bullet measures a capsule's height between the centres of its end balls, without the
        // caps.
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, 2.0f * halfLength);
        if (axis == 1) return std::make_unique<btCapsuleShape>(radius, 2.0f * halfLength);
        return std::make_unique<btCapsuleShapeZ>(radius, 2.0f * halfLength);
    }
    glm::vec3 Across(glm::vec3 vector) const {
        vector[axis] = 0.0f;
        return vector;
    }
    glm::vec3 FromCore(glm::vec3 point) const {
        point[axis] -= std::clamp(point[axis], -halfLength, halfLength);
        return point;
    }

    float radius;
    float halfLength;
    int axis;
    std::unique_ptr<btConvexShape> shape;
};

std::unique_ptr<Solid> Scaled(const BoxGeometry& box, glm::vec3 scale) {
    // A mirroring scale is negative, hence the absolute value. The floor applies to half the size,
    // so a flattened box stays 0.002 thick.
    return std::make_unique<BoxSolid>(glm::max(glm::abs(box.size * scale) * 0.5f, kLeastExtent));
}

std::unique_ptr<Solid> Scaled(const SphereGeometry& sphere, glm::vec3 scale) {
    // A ball cannot be stretched, so the largest scale wins: radius 1 at scale (1, 2, 1) becomes
    // 2.
    const glm::vec3 radii = glm::abs(sphere.radius * scale);
    return std::make_unique<RoundSolid>(std::max({radii.x, radii.y, radii.z, kLeastExtent}));
}

std::unique_ptr<Solid> Scaled(const CapsuleGeometry& capsule, glm::vec3 scale) {
    const int axis = static_cast<int>(capsule.along);
    const glm::vec3 radii = glm::abs(capsule.radius * scale);
    const float radius = std::max({radii[(axis + 1) % 3], radii[(axis + 2) % 3], kLeastExtent});
    const float halfHeight = std::abs(capsule.height * scale[axis]) * 0.5f;
    // The height includes the caps: radius 0.5 and height 2 leave a half length of 0.5. A capsule
    // no taller than it is wide becomes a sphere.
    return std::make_unique<RoundSolid>(radius, std::max(halfHeight - radius, 0.0f), axis);
}

std::unique_ptr<Solid> Scaled(const MeshGeometry& geometry, glm::vec3 scale) {
    if (!geometry.mesh || geometry.mesh->TriangleCount() == 0) return nullptr;
    return std::make_unique<MeshSolid>(*geometry.mesh, scale);
}

}  // namespace

std::unique_ptr<Solid> Solid::Make(const Geometry& geometry, glm::vec3 scale, void* userPointer) {
    auto solid = std::visit([&](const auto& form) { return Scaled(form, scale); }, geometry);
    // For boxes and round solids Convex() is the same shape, so it carries the pointer too.
    if (solid) solid->Exact().setUserPointer(userPointer);
    return solid;
}

}  // namespace engine::physics
