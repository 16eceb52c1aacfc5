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
    /// The shape's object has been given another layer, which the shape has yet to take in.
    void NoteStray(const Shape& shape);

    std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers, Triggers mode);
    Refs<Collider> Overlapping(const btCollisionShape& volume, const btTransform& pose, LayerMask layers,
                               Triggers mode);

    /// Each appends the shapes of its kind, on the given layers, that may reach into the bounds.
    void FindSolids(const btDbvtVolume& bounds, LayerMask layers, std::vector<Shape*>& found) {
        Find(solids, bounds, layers, found);
    }
    void FindTriggers(const btDbvtVolume& bounds, LayerMask layers, std::vector<Shape*>& found) {
        Find(triggers, bounds, layers, found);
    }

private:
    /// A tree for each layer, so that a query walks only the layers that it asks for.
    struct Trees {
        std::array<btDbvt, kLayerCount> layers;
        LayerMask present;  ///< The layers whose trees hold a shape.

        btDbvt& Of(int layer) { return layers.at(layer); }
        void Note(int layer);
    };

    Trees& TreesOf(const Shape& shape);
    /// The layers to search for shapes whose objects are on `layers`: those, and where strays were placed.
    LayerMask PlacedLayers(LayerMask layers) const;
    void Find(const Trees& trees, const btDbvtVolume& bounds, LayerMask layers, std::vector<Shape*>& found);

    Trees solids;
    Trees triggers;
    btNodeStack stack;
    std::vector<Shape*> candidates;  ///< Those of the query in progress.
    /// Placed shapes whose objects have been given another layer since. Queries go by the objects' layers.
    std::vector<const Shape*> strays;
};

}  // namespace engine::physics
