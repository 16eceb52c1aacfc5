/*
 * Tells whether two posed Bullet shapes overlap. A mesh is split into triangles, each of which
 * goes back through Overlap, until two convex shapes are left to measure. A mesh counts as a
 * surface, so a volume that floats inside a closed one without reaching a triangle does not
 * overlap it.
 */
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/backend/mesh_solid.h"
#include "engine/physics/backend/solid.h"

namespace engine::physics {
namespace {

/// Bullet keeps a convex shape as a core with a margin around it, and measures between the cores.
bool ConvexOverlap(const btConvexShape& first, const btTransform& firstPose, const btConvexShape& second,
                   const btTransform& secondPose) {
    btGjkEpaSolver2::sResults gap;
    const btVector3 guess = firstPose.invXform(secondPose.getOrigin());
    if (btGjkEpaSolver2::Distance(&first, firstPose, &second, secondPose, guess, gap)) {
        // With margins of 0.04 and 0.01, cores 0.03 apart overlap, as 0.03 is less than 0.05.
        return gap.distance < first.getMargin() + second.getMargin();
    }
    return gap.status == btGjkEpaSolver2::sResults::Penetrating;
}

/// Whether `other`, posed in the mesh's own space, reaches any of its triangles.
bool MeshOverlap(const btConcaveShape& mesh, const btCollisionShape& other, const btTransform& otherPose) {
    bool found = false;
    TriangleVisitor visitor([&](const btVector3* corners, int) {
        // Bullet offers no way to stop the walk early, so the remaining triangles are skipped
        // here.
        if (found) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the triangle and report overlaps too soon.
        triangle.setMargin(0.0f);
        found = Overlap(triangle, btTransform::getIdentity(), other, otherPose);
    });
    btVector3 min, max;
    other.getAabb(otherPose, min, max);
    mesh.processAllTriangles(&visitor, min, max);
    return found;
}

}  // namespace

// Whatever is not concave is cast to a convex shape, so neither may be a compound.
bool Overlap(const btCollisionShape& first, const btTransform& firstPose, const btCollisionShape& second,
             const btTransform& secondPose) {
    if (first.isConcave()) {
        return MeshOverlap(static_cast<const btConcaveShape&>(first), second,
                           firstPose.inverseTimes(secondPose));
    }
    if (second.isConcave()) return Overlap(second, secondPose, first, firstPose);
    return ConvexOverlap(static_cast<const btConvexShape&>(first), firstPose,
                         static_cast<const btConvexShape&>(second), secondPose);
}

}  // namespace engine::physics
