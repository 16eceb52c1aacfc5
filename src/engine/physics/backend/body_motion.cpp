/*
 * Moves a body on request and carries it through each step. `BeginStep` notes its velocities,
 * `PrepareSubstep` and `EndSubstep` enclose the work of each substep, and `EndStep` reads the pose
 * back from Bullet and publishes it. Bullet's forces are cleared after each substep while `force`
 * and `torque` last until `EndStep`, so a push acts throughout. Contacts noted since the last
 * `EndSubstep` decide whether grip acts. Kinematic bodies instead get a velocity from the distance
 * they were moved.
 */
#include "engine/physics/backend/body.h"
#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/link.h"
#include "engine/physics/backend/physics_world.h"
#include "engine/physics/backend/shape.h"

namespace engine::physics {
namespace {

/// How squarely a contact must push against a body's nose to hold it back: up to 50 degrees off.
constexpr float kHeldBack = 0.64f;

/// The share of a speed that a drag leaves after some seconds.
float Retained(float drag, float seconds) {
    // Never reverses a speed, however strong the drag: 2 over half a second leaves 1 / (1 + 1), or
    // half. Negative drag counts as none.
    return 1.0f / (1.0f + std::max(0.0f, drag) * seconds);
}

Pose ToPose(const btTransform& transform) {
    return {ToGlm(transform.getOrigin()), glm::normalize(ToGlm(transform.getRotation()))};
}

}  // namespace

void Body::Move(const Pose& target) {
    if (!enabled) return GetTransform().SetPose(target.position, target.rotation);
    if (IsDynamic()) return MoveAssembly(target);

    // To `TakeInPose` the new transform looks like a teleport, which would carry `stepStart` along
    // and leave no motion. Putting the old start back turns the move into travel: from 2 to 5 in
    // half a second becomes a speed of 6.
    const Pose start = stepStart;
    GetTransform().SetPose(target.position, target.rotation);
    world.TakeInChanges();
    stepStart = start;
    world.NoteKinematicMove(*this);
}

void Body::MoveAssembly(const Pose& target) {
    std::vector<Body*> assembly = Reach();
    std::erase_if(assembly, [](const Body* member) { return !member->IsDynamic(); });
    // Parents are published before their children, whose transforms they drag along and which then
    // get their own poses.
    std::ranges::stable_sort(assembly, {}, &Body::depth);

    // A copy, as the loop places this body too and overwrites `pose`.
    const Pose start = pose;
    const glm::quat turn = target.Since(start).rotation;
    const btVector3 velocity = rigid.getLinearVelocity();
    for (Body* member : assembly) {
        const glm::vec3 arm = turn * (member->pose.position - start.position);
        member->Place({target.position + arm, glm::normalize(turn * member->pose.rotation)});
        // Only motion relative to this body turns with the assembly; its own velocity stays as it
        // was. After a quarter turn about y, a part that moved at 1 along z relative to it does so
        // along x.
        const btVector3 relative = member->rigid.getLinearVelocity() - velocity;
        member->rigid.setLinearVelocity(velocity + quatRotate(ToBullet(turn), relative));
    }

    // Marks the writes as the simulation's, so that `OnMoved` does not take them for teleports.
    const MoverScope scope(world.mover, Mover::Simulation);
    for (Body* member : assembly) member->Publish();
}

void Body::Push(const btVector3& addedForce, const btVector3& addedTorque) {
    force += addedForce;
    torque += addedTorque;
    // A sleeping body skips `ApplyOwnMotion` and would never feel the push.
    rigid.activate();
}

void Body::BeginStep() {
    moving = rigid.isActive();
    earlierVelocity = rigid.getLinearVelocity();
    earlierSpin = rigid.getAngularVelocity();
    rigid.setGravity(component.UsesGravity() ? ToBullet(kGravity) : kZero);
}

void Body::PrepareSubstep(float seconds) {
    if (rigid.isActive()) ApplyOwnMotion(seconds);
    // What Bullet's step would do first to every body, done here while the body is at hand.
    rigid.applyDamping(seconds);
    rigid.predictIntegratedTransform(seconds, rigid.getInterpolationWorldTransform());
}

void Body::ApplyOwnMotion(float seconds) {
    const btVector3 spin = rigid.getAngularVelocity() * Retained(component.angularDrag, seconds);
    rigid.setAngularVelocity(ToBullet(ClampLength(ToGlm(spin), component.maxAngularSpeed)));
    // Without drag, or force, each would leave the body as it is.
    if (component.drag > 0.0f) {
        rigid.setLinearVelocity(rigid.getLinearVelocity() * Retained(component.drag, seconds));
    }
    if (component.sidewaysGrip > 0.0f) ApplyGrip(seconds);
    if (!force.isZero()) rigid.applyCentralForce(force);
    if (!torque.isZero()) rigid.applyTorque(torque);
    rigid.applyGravity();
}

void Body::ApplyGrip(float seconds) {
    const std::vector<Body*> assembly = Reach();
    // One grounded member is enough, so a chassis grips through the wheels jointed to it.
    if (std::ranges::none_of(assembly, &Body::grounded)) return;
    // Held back by what it has run into, a vehicle steered away can only get round it by sliding along its
    // face.
    const btVector3 forward = rigid.getWorldTransform().getBasis().getColumn(2);
    if (std::ranges::any_of(assembly, [&](const Body* member) { return member->IsHeldBack(forward); }))
        return;
    const btVector3 right = rigid.getWorldTransform().getBasis().getColumn(0);
    // Takes away only part of the sideways speed and leaves the rest of the velocity alone. A
    // sideways speed of 4 with a grip of 2 over half a second loses 2.
    const float lost =
        rigid.getLinearVelocity().dot(right) * (1.0f - Retained(component.sidewaysGrip, seconds));
    rigid.setLinearVelocity(rigid.getLinearVelocity() - right * lost);
}

bool Body::IsHeldBack(const btVector3& forward) const {
    // A push straight against the nose gives -1 and counts; one 60 degrees off gives -0.5 and does
    // not.
    return std::ranges::any_of(sideContacts,
                               [&](const btVector3& outward) { return outward.dot(forward) < -kHeldBack; });
}

void Body::EndSubstep() {
    rigid.clearForces();
    // Keeps a body that was awake only for part of the step, so that `EndStep` still publishes
    // where it went.
    moving = moving || rigid.isActive();
    grounded = false;
    sideContacts.clear();
}

void Body::EndStep() {
    force = torque = kZero;
    lastMotion.reset();
    // A sleeping body whose parent was moved still has to publish, to undo the drag on its
    // transform.
    if (!moving && !dragged) return;

    if (moving) {
        const btTransform& centred = rigid.getWorldTransform();
        // The reverse of `Place`: steps back from the centre of mass to the object's origin.
        pose = ToPose(btTransform(centred.getBasis(), centred * -centre));
    }
    lastMotion = pose.Since(stepStart);
    stepStart = pose;
    Publish();
}

void Body::Publish() {
    GetTransform().SetPose(pose.position, pose.rotation);
    // Cleared after `SetPose`, which can set it through `OnMoved`.
    dragged = false;
    const btTransform origin = OriginPose();
    for (Shape* shape : shapes) shape->Follow(origin);
}

void Body::BeginKinematicStep(float seconds) {
    // Both ends are taken at the centre of mass, where Bullet applies the velocity; from the
    // origins, a turn would give the wrong one.
    const btTransform start = ToBullet(stepStart.position, stepStart.rotation);
    btTransformUtil::calculateVelocity(btTransform(start.getBasis(), start * centre),
                                       rigid.getWorldTransform(), seconds, earlierVelocity, earlierSpin);
    rigid.setLinearVelocity(earlierVelocity);
    rigid.setAngularVelocity(earlierSpin);
}

void Body::EndKinematicStep() {
    stepStart = pose;
    // Otherwise a body that is not moved again would go on pushing what it touches.
    earlierVelocity = earlierSpin = kZero;
    rigid.setLinearVelocity(kZero);
    rigid.setAngularVelocity(kZero);
}

btVector3 Body::EarlierVelocityAt(const btVector3& point) const {
    return earlierVelocity + earlierSpin.cross(point - rigid.getCenterOfMassPosition());
}

}  // namespace engine::physics
