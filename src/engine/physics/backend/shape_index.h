#pragma once

#include <optional>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/backend/solid.h"
#include "engine/physics/physics.h"

namespace engine::physics {

class Shape;

/// Finds shapes by where they are. Rays, overlaps and triggers go through here and never reach the solver.
class ShapeIndex {
public:
    /// Enters or moves the shape's leaf, which the shape keeps.
    void Place(Shape& shape, btDbvtNode*& leaf);
    void Remove(const Shape& shape, btDbvtNode& leaf);

    std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers, Triggers mode);
    Refs<Collider> Overlapping(const btCollisionShape& volume, const btTransform& pose, LayerMask layers,
                               Triggers mode);

    /// Each appends the shapes of its kind that may reach into the bounds.
    void FindSolids(const btDbvtVolume& bounds, std::vector<Shape*>& found) { Find(solids, bounds, found); }
    void FindTriggers(const btDbvtVolume& bounds, std::vector<Shape*>& found) {
        Find(triggers, bounds, found);
    }

private:
    btDbvt& TreeOf(const Shape& shape);
    void Find(const btDbvt& tree, const btDbvtVolume& bounds, std::vector<Shape*>& found);

    btDbvt solids;
    btDbvt triggers;
    btNodeStack stack;
};

}  // namespace engine::physics
