/*
 * Keeps one collider's counterpart in the simulation up to date. Scene events only set flags and
 * schedule the shape once; TakeInChanges later rebuilds the solid, rejoins a body or the scenery
 * if needed, and places it. Between such changes, Follow carries it along with its body. Both ways
 * end in Place, which updates the bounds, the index and the list of stirred shapes.
 */
#include "engine/physics/backend/shape.h"

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/physics_world.h"
#include "engine/scene/internal/refusal.h"

namespace engine::physics {

// The serial is initialised before the world member, so it cannot go through that reference. There
// is no solid until the first TakeInChanges.
Shape::Shape(Collider& collider)
    : collider(collider), serial(Use<PhysicsWorld>().NextSerial()), world(Use<PhysicsWorld>()) {
    collider.GetTransform().AddWatcher(*this);
    Reshape();
}

Shape::~Shape() {
    Leave();
    collider.GetTransform().RemoveWatcher(*this);
}

void Shape::RehomeBelow(const SceneObject& object) {
    for (const auto& below : object.GetAllInChildren<Collider>()) {
        if (below->shape) below->shape->Rehome();
    }
}

void Shape::Reshape() {
    changes.geometry = true;
    MarkChanged();
}

void Shape::Rehome() {
    changes.home = true;
    MarkChanged();
}

void Shape::MarkChanged() {
    if (!std::exchange(changes.any, true)) world.Schedule(*this);
}

void Shape::OnMoved(Transform& changed) {
    // Interpolated poses are for drawing only, and a dynamic body hands its simulated pose on
    // through Follow.
    if (world.mover == Mover::Interpolation) return;
    if (world.mover == Mover::Simulation && body && body->IsDynamic()) return;
    // Moving the body or something above it carries the shape along; only a move between body and
    // collider alters the offset.
    if (body && !body->GetTransform().IsSelfOrBelow(changed)) changes.offset = true;
    MarkChanged();
}

void Shape::OnReparented(Transform&) {
    Rehome();
}

void Shape::OnRelayered(Transform&) {
    // The simulation takes the new layer in when it next looks at the shape, but queries see it at once.
    relayered = true;
    if (leaf) world.index.NoteStray(*this);
}

void Shape::TakeInChanges() {
    const Transform& transform = collider.GetTransform();
    const Pose placed{transform.PointToWorld(collider.Centre()), transform.Rotation()};
    // Cleared even if the pose is refused, so that the next change schedules the shape again. The
    // other flags then stay set until a pose is accepted.
    changes.any = false;
    if (!Accepts(collider, "pose", placed.IsFinite())) return;

    const Changes due = std::exchange(changes, {});
    const bool reshaped = due.geometry || scale != transform.WorldScale();
    const bool rejoins = reshaped || due.home || layer != collider.Owner().Layer();
    // Must come before the solid, layer and trigger state are replaced: the index finds the old
    // tree by them, and the scenery object still points at the old solid.
    if (rejoins) Leave();
    if (reshaped) {
        scale = transform.WorldScale();
        solid = Solid::Make(collider.GetGeometry(), scale, this);
    }
    if (!solid) return;

    if (rejoins) Join();
    Place(ToBullet(placed.position, placed.rotation), kZero);
    if (body && (rejoins || due.offset)) {
        // With no rotation, a body at x = 5 and a shape at x = 7 give an offset of 2, so Follow
        // puts the shape at 8 once the body is at 6.
        offset = body->OriginPose().inverseTimes(pose);
        if (!trigger) body->Rearrange();
    }
}

void Shape::Join() {
    trigger = collider.IsTrigger();
    if (!trigger) solid->PrepareForContacts();
    layer = collider.Owner().Layer();
    relayered = false;
    body = Body::Above(collider.GetTransform());
    if (body) body->Add(*this);
}

// Each pointer is cleared as it is handed over, so a second call does nothing.
void Shape::Leave() {
    if (body) std::exchange(body, nullptr)->Remove(*this);
    if (scenery) world.solver.Remove(*std::exchange(scenery, nullptr));
    if (leaf) world.index.Remove(*this, *std::exchange(leaf, nullptr));
}

void Shape::Follow(const btTransform& bodyPose) {
    const btTransform moved = bodyPose * offset;
    Place(moved, moved.getOrigin() - pose.getOrigin());
    // The object is asked only once it has said that its layer changed: in a crowd, fetching each object
    // would cost more than the rest of the move.
    if (relayered && layer != collider.Owner().Layer()) Rehome();
}

void Shape::Place(const btTransform& newPose, const btVector3& newTravel) {
    pose = newPose;
    travel = newTravel;
    solid->Exact().getAabb(pose, sweptBounds.tMins(), sweptBounds.tMaxs());
    // Stretches the box back to where the move began: half a unit around x = 3 after a travel of 3
    // becomes -0.5 to 3.5.
    sweptBounds.SignedExpand(-travel);
    world.index.Place(*this, leaf);
    if (!std::exchange(stirred, true)) world.touches.NoteStirred(*this);
    if (!IsScenery()) return;

    if (scenery) return world.solver.MoveFixed(*scenery, pose);
    scenery = std::make_unique<btCollisionObject>();
    scenery->setCollisionShape(&solid->Exact());
    scenery->setWorldTransform(pose);
    scenery->setActivationState(ISLAND_SLEEPING);
    world.solver.Add(*scenery, LayerMask::Of({layer}));
}

void Shape::Settle() {
    stirred = false;
    travel = kZero;
}

Bounds Shape::WorldBounds() const {
    btVector3 min, max;
    // Measured afresh, because the swept bounds also cover the travel.
    solid->Exact().getAabb(pose, min, max);
    return {ToGlm(min), ToGlm(max)};
}

}  // namespace engine::physics
