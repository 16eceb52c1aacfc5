/*
 * Finds the shapes that a ray or a volume meets. Solids and triggers have separate sets of
 * bounding box trees, with one tree for each layer. A query gathers candidates from the trees,
 * sifts them by their objects' present layers, and only then tests the exact geometry. The
 * candidate list and the stack are reused between queries, so one query must not start inside
 * another.
 */
#include "engine/physics/backend/shape_index.h"

#include <algorithm>
#include <bit>

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/shape.h"
#include "engine/scene/scene_object.h"

namespace engine::physics {
namespace {

/// A leaf is this much larger than its shape, so that small moves leave the tree as it is.
constexpr float kLeafMargin = 0.2f;
// Keeps the end of a ray finite when the caller passes an infinite distance.
constexpr float kLongestRay = 1e5f;

struct Collector final : btDbvt::ICollide {
    explicit Collector(std::vector<Shape*>& found) : found(found) {}

    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Shape*>(leaf->data)); }

    std::vector<Shape*>& found;
};

/// Leaves the shapes whose objects are on the given layers, in the order in which they were enabled.
void Sift(std::vector<Shape*>& shapes, LayerMask layers) {
    std::erase_if(shapes, [&](Shape* shape) { return !layers.Contains(shape->collider.Owner().Layer()); });
    // Makes the order of results independent of how the trees happen to be built.
    std::ranges::sort(shapes, {}, &Shape::serial);
}

/// Calls `visit` with the tree of each layer in `layers` that holds a shape.
template <class Trees, class Visit>
void ForEachTree(Trees& trees, LayerMask layers, Visit visit) {
    // Each round clears the lowest set bit: 10100 in binary visits layer 2, leaves 10000, and then
    // visits layer 4.
    for (std::uint32_t bits = (layers & trees.present).bits; bits != 0; bits &= bits - 1) {
        visit(trees.layers[std::countr_zero(bits)]);
    }
}

// Casts in the shape's own space. The pose only rotates and shifts, since the scale is already in
// the solid, so distances hold in both spaces. Multiplying the direction from the left applies the
// inverse rotation.
std::optional<RayHit> CastAt(const Shape& shape, const Ray& ray, float maxDistance) {
    const btTransform& pose = shape.WorldPose();
    const Ray local{ToGlm(pose.invXform(ToBullet(ray.origin))),
                    ToGlm(ToBullet(ray.direction) * pose.getBasis())};
    const std::optional<SurfacePoint> entry = shape.GetSolid().Cast(local, maxDistance);
    if (!entry) return {};
    return RayHit{.collider = shape.collider,
                  .body = shape.GetBody() ? &shape.GetBody()->component : nullptr,
                  .point = ray.PointAt(entry->distance),
                  .normal = ToGlm(pose.getBasis() * ToBullet(entry->normal)),
                  .distance = entry->distance,
                  .triangle = entry->triangle,
                  .uv = entry->uv};
}

}  // namespace

void ShapeIndex::Place(Shape& shape, btDbvtNode*& leaf) {
    btDbvtVolume bounds = shape.SweptBounds();
    Trees& trees = TreesOf(shape);
    if (leaf) {
        // Does nothing while the leaf still contains the bounds. Otherwise the leaf also grows
        // ahead of the motion: a travel of 0.1 along x adds 0.4 in front and 0.2 behind.
        trees.Of(shape.Layer()).update(leaf, bounds, 2.0f * shape.Travel(), kLeafMargin);
    } else {
        bounds.Expand({kLeafMargin, kLeafMargin, kLeafMargin});
        leaf = trees.Of(shape.Layer()).insert(bounds, &shape);
        trees.Note(shape.Layer());
        if (shape.Layer() != shape.collider.Owner().Layer()) NoteStray(shape);
    }
}

// The shape's layer and trigger state must still be those it was placed with, or the wrong tree
// would be changed. Dropping it from the strays keeps no pointer to a shape that may be about to
// go.
void ShapeIndex::Remove(const Shape& shape, btDbvtNode& leaf) {
    Trees& trees = TreesOf(shape);
    trees.Of(shape.Layer()).remove(&leaf);
    trees.Note(shape.Layer());
    if (!strays.empty()) std::erase(strays, &shape);
}

void ShapeIndex::NoteStray(const Shape& shape) {
    if (std::ranges::find(strays, &shape) == strays.end()) strays.push_back(&shape);
}

// A shape whose object went from layer 3 to 5 stays in tree 3 until it rejoins, so a query for
// layer 5 must search tree 3 too. Sift then drops the others found there.
LayerMask ShapeIndex::PlacedLayers(LayerMask layers) const {
    for (const Shape* stray : strays) {
        if (layers.Contains(stray->collider.Owner().Layer()))
            layers = layers | LayerMask::Of({stray->Layer()});
    }
    return layers;
}

void ShapeIndex::Trees::Note(int layer) {
    const LayerMask bit = LayerMask::Of({layer});
    // A tree without a root is empty, and its bit is cleared so that queries pass it by.
    present = Of(layer).m_root ? present | bit : present & ~bit;
}

std::optional<RayHit> ShapeIndex::CastRay(const Ray& ray, float maxDistance, LayerMask layers,
                                          Triggers mode) {
    const float reach = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.PointAt(reach));
    // Bullet normalises the difference between the ends, which a ray of no length does not allow.
    if (from == to) return {};

    candidates.clear();
    Collector collector(candidates);
    const auto cast = [&](const btDbvt& tree) { btDbvt::rayTest(tree.m_root, from, to, collector); };
    const LayerMask placed = PlacedLayers(layers);
    ForEachTree(solids, placed, cast);
    if (mode == Triggers::Include) ForEachTree(triggers, placed, cast);
    Sift(candidates, layers);

    std::optional<RayHit> nearest;
    for (const Shape* shape : candidates) {
        // Each hit shortens the ray for the shapes after it: once one is found at 4, the next is
        // cast no further than 4.
        if (auto hit = CastAt(*shape, ray, nearest ? nearest->distance : reach)) nearest = hit;
    }
    return nearest;
}

Refs<Collider> ShapeIndex::Overlapping(const btCollisionShape& volume, const btTransform& pose,
                                       LayerMask layers, Triggers mode) {
    btDbvtVolume bounds;
    volume.getAabb(pose, bounds.tMins(), bounds.tMaxs());
    candidates.clear();
    const LayerMask placed = PlacedLayers(layers);
    Find(solids, bounds, placed, candidates);
    if (mode == Triggers::Include) Find(triggers, bounds, placed, candidates);
    Sift(candidates, layers);

    Refs<Collider> found;
    for (const Shape* shape : candidates) {
        // Leaves are enlarged and also cover past travel, so a candidate may not touch the volume
        // at all.
        if (Overlap(volume, pose, shape->GetSolid().Exact(), shape->WorldPose())) {
            found.emplace_back(shape->collider);
        }
    }
    return found;
}

ShapeIndex::Trees& ShapeIndex::TreesOf(const Shape& shape) {
    // Goes by the state noted when the shape joined, not by the collider's current setting, so
    // that a leaf is looked for where it was put.
    return shape.IsTrigger() ? triggers : solids;
}

void ShapeIndex::Find(const Trees& trees, const btDbvtVolume& bounds, LayerMask layers,
                      std::vector<Shape*>& found) {
    Collector collector(found);
    ForEachTree(trees, layers, [&](const btDbvt& tree) {
        tree.collideTVNoStackAlloc(tree.m_root, bounds, stack, collector);
    });
}

}  // namespace engine::physics
