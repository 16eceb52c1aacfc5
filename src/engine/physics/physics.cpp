/*
 * Answers ray and overlap queries from the physics world's index, and sets which layers collide.
 * Queries with a position, direction or rotation that is not finite find nothing and never reach
 * the index. Layer numbers are checked before the solver sees them, and a changed pairing makes
 * the shapes below all root objects find their place again.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/physics_world.h"
#include "engine/physics/backend/shape.h"
#include "engine/scene/scene_object.h"

namespace engine::physics {
namespace {

Refs<Collider> Overlapping(const btCollisionShape& volume, const Pose& pose, LayerMask layers,
                           Triggers triggers) {
    if (!pose.IsFinite()) return {};
    return PhysicsWorld::Current().index.Overlapping(volume, ToBullet(pose.position, pose.rotation), layers,
                                                     triggers);
}

bool IsLayer(int layer) {
    return LayerMask::All().Contains(layer);
}

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    // The negated comparison refuses a NaN distance along with zero and negative ones, while
    // infinity, the default, passes.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || !(maxDistance > 0.0f)) return {};
    return PhysicsWorld::Current().index.CastRay({ray.origin, Normalized(ray.direction)}, maxDistance, layers,
                                                 triggers);
}

Refs<Collider> OverlapBox(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation, LayerMask layers,
                          Triggers triggers) {
    // Bullet's box takes half extents too, so nothing is halved here. A negative extent counts as
    // its positive: (-1, 2, 3) is the same box as (1, 2, 3).
    return Overlapping(btBoxShape(ToBullet(glm::abs(halfExtents))), {centre, rotation}, layers, triggers);
}

Refs<Collider> OverlapSphere(glm::vec3 centre, float radius, LayerMask layers, Triggers triggers) {
    return Overlapping(btSphereShape(std::abs(radius)), {centre}, layers, triggers);
}

bool LayersCollide(int first, int second) {
    // A layer that does not exist collides with nothing.
    return IsLayer(first) && IsLayer(second) && Use<PhysicsWorld>().solver.LayersCollide(first, second);
}

void SetLayersCollide(int first, int second, bool collide) {
    if (!IsLayer(first) || !IsLayer(second)) {
        return log::Error("Layers {} and {} cannot be paired: there is no such layer", first, second);
    }
    // Rehoming walks the whole scene, so it is spared when nothing changes.
    if (LayersCollide(first, second) == collide) return;
    Use<PhysicsWorld>().solver.SetLayersCollide(first, second, collide);
    // This must follow the solver's change, so that the shapes are rehomed under the new pairing.
    for (const auto& root : RootObjects()) Shape::RehomeBelow(*root);
}

std::chrono::nanoseconds SolverTime() {
    return Use<PhysicsWorld>().solver.TimeSpent();
}

}  // namespace engine::physics
