#pragma once

#include <array>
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
    /// The layers that some placed solid, or some placed trigger, is on.
    LayerMask SolidLayers() const { return solidLayers.present; }
    LayerMask TriggerLayers() const { return triggerLayers.present; }

private:
    /// How many placed shapes each layer has.
    struct Census {
        std::array<int, kLayerCount> counts{};
        LayerMask present;

        void Add(int layer);
        void Remove(int layer);
    };

    Census& CensusOf(const Shape& shape);
    btDbvt& TreeOf(const Shape& shape);
    void Find(const btDbvt& tree, const btDbvtVolume& bounds, std::vector<Shape*>& found);

    btDbvt solids;
    btDbvt triggers;
    Census solidLayers;
    Census triggerLayers;
    btNodeStack stack;
};

}  // namespace engine::physics
