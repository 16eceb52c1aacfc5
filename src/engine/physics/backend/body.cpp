/*
 * Keeps a Bullet body in step with its component, transform, shapes and links. Edits mostly raise
 * flags in `changes` and schedule the body once; the `TakeIn` methods apply them later and
 * `EnterSolver` puts the body back. Whatever changes its kind, its collision shape or its
 * assembly's number takes it out through `LeaveSolver` first. `pose` is that of the object's
 * origin, and `Place` derives Bullet's centre of mass from it.
 */
#include "engine/physics/backend/body.h"

#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/link.h"
#include "engine/physics/backend/physics_world.h"
#include "engine/physics/backend/shape.h"
#include "engine/scene/internal/refusal.h"

namespace engine::physics {
namespace {

/// A body sleeps after two seconds below both of these.
constexpr float kRestingSpeed = 0.15f;
constexpr float kRestingSpin = 0.4f;
/// The share of a lone shape's inner radius that is swept ahead of it when it moves fast.
constexpr float kSweptShare = 0.8f;

int DepthOf(const Transform& transform) {
    return transform.Parent() ? 1 + DepthOf(*transform.Parent()) : 0;
}

}  // namespace

Body::Body(RigidBody& component)
    : component(component),
      rigid(1.0f, nullptr, nullptr),
      world(Use<PhysicsWorld>()),
      serial(static_cast<int>(world.NextSerial())) {
    rigid.setUserPointer(this);
    rigid.setUserIndex(serial);
    rigid.setSleepingThresholds(kRestingSpeed, kRestingSpin);
    // `BeginStep` sets gravity body by body, so Bullet must not put the world's own in its place.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
}

// `Untie` erases the link from `links`, which is what ends the loop.
Body::~Body() {
    while (!links.empty()) links.back()->Untie();
}

// Disabled bodies are passed over, so a shape below one belongs to the next enabled body up, if
// there is one.
Body* Body::Above(const Transform& transform) {
    const Ref<RigidBody> own = transform.Owner().Get<RigidBody>();
    if (own && own->body->enabled) return own->body.get();
    return transform.Parent() ? Above(*transform.Parent()) : nullptr;
}

void Body::Enable() {
    // Comes first, as `MarkChanged` ignores a disabled body and `Above` would not find it.
    enabled = true;
    kinematic = component.IsKinematic();
    GetTransform().AddWatcher(*this);
    // Makes up for moves and new parents missed while it was not watching: sets the depth and
    // marks the pose as changed.
    OnReparented(GetTransform());
    Rearrange();
    Shape::RehomeBelow(component.Owner());
    Link::RefreshOn(component.Owner());
    RefreshLinks();
}

void Body::Disable() {
    LeaveSolver();
    // Cleared before the shapes are rehomed, so that `Above` already passes over this body.
    enabled = false;
    GetTransform().RemoveWatcher(*this);
    while (!shapes.empty()) {
        shapes.back()->Rehome();
        shapes.back()->Leave();
    }
    RefreshLinks();
    force = torque = kZero;
    lastMotion.reset();
}

void Body::Add(Shape& shape) {
    shapes.push_back(&shape);
    // A trigger follows the body but adds nothing to its collision shape, centre or mass.
    if (shape.IsTrigger()) return;
    // `solids` drops its compound when a shape comes or goes, and Bullet may still be using that
    // compound until the body has left.
    LeaveSolver();
    solids.Add(shape);
    Rearrange();
}

void Body::Remove(Shape& shape) {
    std::erase(shapes, &shape);
    if (shape.IsTrigger()) return;
    LeaveSolver();
    solids.Remove(shape);
    Rearrange();
}

void Body::Rearrange() {
    changes.arrangement = true;
    MarkChanged();
}

void Body::ChangeKind() {
    LeaveSolver();
    kinematic = component.IsKinematic();
    rigid.setLinearVelocity(kZero);
    rigid.setAngularVelocity(kZero);
    force = torque = earlierVelocity = earlierSpin = kZero;
    // With both poses equal, the next step does not count earlier travel as motion.
    stepStart = pose;
    lastMotion.reset();
    moving = false;
    for (Shape* shape : shapes) shape->Rehome();
    RefreshLinks();
    Rearrange();
}

void Body::Regroup() {
    changes.assembly = true;
    MarkChanged();
}

void Body::OnMoved(Transform&) {
    // Interpolated poses never reach the body. A move made by the simulation leaves a dynamic
    // body's pose alone, and `dragged` has `EndStep` write the transform again. Any other move
    // counts as a teleport.
    if (world.mover == Mover::Interpolation) return;
    if (world.mover == Mover::Simulation && IsDynamic()) {
        dragged = true;
        return;
    }
    changes.pose = true;
    MarkChanged();
}

void Body::OnReparented(Transform& changed) {
    depth = DepthOf(GetTransform());
    world.NoteNewDepth();
    OnMoved(changed);
}

void Body::MarkChanged() {
    // `any` stays set until `EnterSolver`, so several edits schedule the body once.
    if (enabled && !std::exchange(changes.any, true)) world.Schedule(*this);
}

void Body::RefreshLinks() {
    for (Link* link : links) link->Refresh();
}

void Body::TakeInPose() {
    if (!enabled || !changes.pose) return;
    Transform& transform = GetTransform();
    const Pose given = Pose::Of(transform);
    if (Accepts(component, "pose", given.IsFinite())) {
        // Shifts the start along with the teleport, so that only real motion lies between the two.
        // Without rotation, a start at 2, a pose at 5 and a teleport to 20 give a new start at 17.
        stepStart = given.Before(pose.Since(stepStart));
        Place(given);
    } else if (!Pose::LocalOf(transform).IsFinite()) {
        // Only a transform that is itself broken is put back. If its local pose is finite, the
        // trouble lies in a parent, and it is left alone.
        transform.SetPose(pose.position, pose.rotation);
    }
    // Cleared last, since `SetPose` above can raise it again through `OnMoved`.
    changes.pose = false;
}

void Body::TakeInArrangement() {
    if (!enabled || !std::exchange(changes.arrangement, false)) return;
    const btVector3 oldCentre = rigid.getCenterOfMassPosition();
    const auto& chosen = component.centreOfMass;
    centre = chosen ? ToBullet(*chosen * GetTransform().WorldScale()) : solids.Middle();

    btCollisionShape& shape = solids.ArrangeAbout(centre);
    if (&shape != rigid.getCollisionShape()) LeaveSolver();
    rigid.setCollisionShape(&shape);
    // Only a lone convex shape is swept; for a compound or an empty body the zero turns sweeping
    // off. An inner radius of 0.5 sweeps a ball of radius 0.4 once a substep's motion exceeds 0.5.
    const float innerRadius = shape.isConvex() ? solids.At(0).GetSolid().InnerRadius() : 0.0f;
    rigid.setCcdMotionThreshold(innerRadius);
    rigid.setCcdSweptSphereRadius(innerRadius * kSweptShare);

    const float mass = IsDynamic() ? component.Mass() : 0.0f;
    rigid.setMassProps(mass, solids.Inertia(centre) * mass);
    rigid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                            (IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT));
    Place(pose);
    if (rigid.isInWorld() || lastMotion) {
        // The velocity is that of the centre of mass, so when the centre shifts it must become
        // that of the new point, or a spinning body would change course. With a spin of 2 about y,
        // a shift of 1 along x adds -2 along z.
        rigid.setLinearVelocity(rigid.getVelocityInLocalPoint(rigid.getCenterOfMassPosition() - oldCentre));
    }
    RefreshLinks();
}

void Body::TakeInAssembly() {
    if (!changes.assembly) return;
    const std::vector<Body*> assembly = Reach();
    // The lowest serial numbers the whole assembly: 7, 4 and 9 all become 4. Members that already
    // have it stay in the solver; the others leave and are scheduled to enter again.
    const int number = std::ranges::min(assembly, {}, &Body::serial)->serial;
    for (Body* member : assembly) {
        member->changes.assembly = false;
        if (member->rigid.getUserIndex() == number) continue;
        member->LeaveSolver();
        member->rigid.setUserIndex(number);
        member->MarkChanged();
    }
}

void Body::EnterSolver() {
    changes.any = false;
    if (!enabled || rigid.isInWorld()) return;
    // To Bullet a sleeping kinematic body is one that leaves its neighbours asleep.
    rigid.forceActivationState(IsDynamic() ? ACTIVE_TAG : ISLAND_SLEEPING);
    rigid.setDeactivationTime(0.0f);
    if (IsDynamic()) world.AddDynamic(*this);
    // A kinematic body without solids has nothing to collide with and stays out; a dynamic one
    // still has to fall and pull on its joints.
    if (IsDynamic() || !solids.IsEmpty()) world.solver.Add(rigid, solids.Layers());
}

void Body::LeaveSolver() {
    if (!rigid.isInWorld()) return;
    // Bullet's flag still tells the kind it entered as, even when `kinematic` has changed since.
    if (!rigid.isKinematicObject()) world.RemoveDynamic(*this);
    world.solver.Remove(rigid);
}

btTransform Body::OriginPose() const {
    return ToBullet(pose.position, pose.rotation);
}

void Body::Place(const Pose& newPose) {
    pose = newPose;
    btTransform centred = OriginPose();
    centred.setOrigin(centred * centre);
    if (rigid.isKinematicObject()) {
        world.solver.MoveFixed(rigid, centred);
    } else {
        rigid.setCenterOfMassTransform(centred);
    }
    Wake();
}

void Body::Wake() {
    rigid.activate();
    for (const Link* link : links) link->WakeBodies();
}

std::vector<Body*> Body::Reach() {
    std::vector<Body*> reached{this};
    // The list is also the queue: bodies found are appended and searched in turn. It goes by index
    // because appending may move the storage.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const Link* link : reached[next]->links) {
            Body* other = link->OtherThan(*reached[next]);
            if (!other || !link->Holds() || std::ranges::count(reached, other) > 0) continue;
            reached.push_back(other);
        }
    }
    return reached;
}

}  // namespace engine::physics
