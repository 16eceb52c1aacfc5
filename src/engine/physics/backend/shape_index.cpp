#include "engine/physics/backend/shape_index.h"

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/shape.h"
#include "engine/scene/scene_object.h"

namespace engine::physics {
namespace {

/// A leaf is this much larger than its shape, so that small moves leave the tree as it is.
constexpr float kLeafMargin = 0.2f;
constexpr float kLongestRay = 1e5f;

struct Collector final : btDbvt::ICollide {
    explicit Collector(std::vector<Shape*>& found) : found(found) {}

    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Shape*>(leaf->data)); }

    std::vector<Shape*>& found;
};

/// Leaves the shapes on the given layers, in the order in which they were enabled.
void Sift(std::vector<Shape*>& shapes, LayerMask layers) {
    std::erase_if(shapes, [&](Shape* shape) { return !layers.Contains(shape->collider.Owner().Layer()); });
    std::ranges::sort(shapes, {}, &Shape::serial);
}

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
    if (leaf) {
        TreeOf(shape).update(leaf, bounds, 2.0f * shape.Travel(), kLeafMargin);
    } else {
        bounds.Expand({kLeafMargin, kLeafMargin, kLeafMargin});
        leaf = TreeOf(shape).insert(bounds, &shape);
        CensusOf(shape).Add(shape.Layer());
    }
}

void ShapeIndex::Remove(const Shape& shape, btDbvtNode& leaf) {
    TreeOf(shape).remove(&leaf);
    CensusOf(shape).Remove(shape.Layer());
}

void ShapeIndex::Census::Add(int layer) {
    if (counts.at(layer)++ == 0) present = present | LayerMask::Of({layer});
}

void ShapeIndex::Census::Remove(int layer) {
    if (--counts.at(layer) == 0) present = present & ~LayerMask::Of({layer});
}

std::optional<RayHit> ShapeIndex::CastRay(const Ray& ray, float maxDistance, LayerMask layers,
                                          Triggers mode) {
    const float reach = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.PointAt(reach));
    if (from == to) return {};

    std::vector<Shape*> shapes;
    Collector collector(shapes);
    btDbvt::rayTest(solids.m_root, from, to, collector);
    if (mode == Triggers::Include) btDbvt::rayTest(triggers.m_root, from, to, collector);
    Sift(shapes, layers);

    std::optional<RayHit> nearest;
    for (const Shape* shape : shapes) {
        if (auto hit = CastAt(*shape, ray, nearest ? nearest->distance : reach)) nearest = hit;
    }
    return nearest;
}

Refs<Collider> ShapeIndex::Overlapping(const btCollisionShape& volume, const btTransform& pose,
                                       LayerMask layers, Triggers mode) {
    btDbvtVolume bounds;
    volume.getAabb(pose, bounds.tMins(), bounds.tMaxs());
    std::vector<Shape*> shapes;
    FindSolids(bounds, shapes);
    if (mode == Triggers::Include) FindTriggers(bounds, shapes);
    Sift(shapes, layers);

    Refs<Collider> found;
    for (const Shape* shape : shapes) {
        if (Overlap(volume, pose, shape->GetSolid().Exact(), shape->WorldPose())) {
            found.emplace_back(shape->collider);
        }
    }
    return found;
}

btDbvt& ShapeIndex::TreeOf(const Shape& shape) {
    return shape.IsTrigger() ? triggers : solids;
}

ShapeIndex::Census& ShapeIndex::CensusOf(const Shape& shape) {
    return shape.IsTrigger() ? triggerLayers : solidLayers;
}

void ShapeIndex::Find(const btDbvt& tree, const btDbvtVolume& bounds, std::vector<Shape*>& found) {
    Collector collector(found);
    tree.collideTVNoStackAlloc(tree.m_root, bounds, stack, collector);
}

}  // namespace engine::physics
