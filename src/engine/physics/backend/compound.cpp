/*
 * Combines a body's solids into one collision shape, a centre of mass and an inertia, sharing mass
 * out by the volume of each shape's box. A shape's `indexInBody` is both its place in `shapes` and
 * its child number in the compound, so adding or removing one discards the compound.
 * `ArrangeAbout` and `Inertia` must be given the same centre, or the mass would not match the
 * shape.
 */
#include "engine/physics/backend/compound.h"

#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/shape.h"

namespace engine::physics {
namespace {

/// That of a ball one unit across, for a body without colliders.
constexpr float kDefaultInertia = 0.1f;
/// Thin limbs would otherwise spin too easily for their joints to hold them.
constexpr float kLeastInertia = 0.01f;
constexpr float kCentredTolerance = 1e-3f;

/// A shape as the box around it, which is close enough for sharing out mass.
struct Lump {
    btVector3 middle;
    float volume;
};

Lump LumpOf(const Shape& shape) {
    btVector3 min, max;
    // Measured in the shape's own axes, as a turned box would measure larger than it is.
    shape.GetSolid().Convex().getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return {shape.Offset() * ((min + max) * 0.5f), size.x() * size.y() * size.z()};
}

btTransform PoseAbout(const Shape& shape, const btVector3& centre) {
    return btTransform(shape.Offset().getBasis(), shape.Offset().getOrigin() - centre);
}

bool IsCentred(const btTransform& pose) {
    return pose.getOrigin().length() < kCentredTolerance &&
           Angle(ToGlm(pose.getRotation()), glm::quat()) < 0.1f;
}

}  // namespace

void Compound::Add(Shape& shape) {
    shape.indexInBody = static_cast<int>(shapes.size());
    shapes.push_back(&shape);
    compound.reset();
}

void Compound::Remove(Shape& shape) {
    std::erase(shapes, &shape);
    // Closes the gap, so that indices again match places in the list.
    for (int index = 0; Shape * left : shapes) left->indexInBody = index++;
    compound.reset();
}

btVector3 Compound::Middle() const {
    btVector3 moment = kZero;
    float volume = 0.0f;
    for (const Shape* shape : shapes) {
        const Lump lump = LumpOf(*shape);
        moment += lump.middle * lump.volume;
        volume += lump.volume;
    }
    // Weighted by volume: 1 at x = 0 and 3 at x = 4 balance at 12 / 4 = 3. Without shapes there is
    // no volume to divide by.
    return shapes.empty() ? kZero : moment / volume;
}

btCollisionShape& Compound::ArrangeAbout(const btVector3& centre) {
    if (shapes.empty()) return nothing;
    // A lone shape already centred needs no compound, and only bare can it be swept by
    // `TakeInArrangement`.
    if (shapes.size() == 1 && IsCentred(PoseAbout(At(0), centre))) return At(0).GetSolid().Convex();

    if (!compound) compound = std::make_unique<btCompoundShape>();
    for (const Shape* shape : shapes) {
        // In a new compound each index equals the number of children so far, so every shape is
        // added in order. Later calls only move the children, with the bounds left to one update
        // at the end.
        if (shape->indexInBody < compound->getNumChildShapes()) {
            compound->updateChildTransform(shape->indexInBody, PoseAbout(*shape, centre), false);
        } else {
            compound->addChildShape(PoseAbout(*shape, centre), &shape->GetSolid().Convex());
        }
    }
    compound->recalculateLocalAabb();
    return *compound;
}

btVector3 Compound::Inertia(const btVector3& centre) const {
    if (shapes.empty()) return {kDefaultInertia, kDefaultInertia, kDefaultInertia};
    btVector3 inertia = kZero;
    float volume = 0.0f;
    for (const Shape* shape : shapes) {
        const Lump lump = LumpOf(*shape);
        const btVector3 arm = lump.middle - centre;
        btVector3 own;
        shape->GetSolid().Convex().calculateLocalInertia(1.0f, own);
        for (int axis = 0; axis < 3; ++axis) {
            // A row of the rotation, squared, gives how much each of the shape's own axes counts
            // towards this body axis.
            const btVector3& turn = shape->Offset().getBasis()[axis];
            // The arm's part along the axis adds nothing to the turn about it: an arm of (3, 0, 4)
            // adds 16 about x, 25 about y and 9 about z, per unit of volume.
            inertia[axis] += lump.volume * (own.dot(turn * turn) + arm.length2() - arm[axis] * arm[axis]);
        }
        volume += lump.volume;
    }
    inertia /= volume;
    inertia.setMax({kLeastInertia, kLeastInertia, kLeastInertia});
    return inertia;
}

LayerMask Compound::Layers() const {
    LayerMask layers;
    // The body enters the solver once for all its solids, so it carries the layers of each.
    for (const Shape* shape : shapes) layers = layers | LayerMask::Of({shape->Layer()});
    return layers;
}

}  // namespace engine::physics
