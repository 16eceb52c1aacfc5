/*
 * Checks and keeps a body's settings and forwards them to a backend body that lives as long as the
 * component, enabled or not. Most reads and pushes go through Current, which first takes pending
 * changes into the physics world, so that they act on the latest state. Every force mode is
 * brought to a plain force and torque, which Apply then either hands on as a push or turns into a
 * change of velocity at once.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/physics_world.h"
#include "engine/scene/internal/refusal.h"

namespace engine {

using physics::kZero;
using physics::ToBullet;
using physics::ToGlm;

namespace {

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

bool ActsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

/// The torque that gives the body this angular acceleration.
btVector3 TorqueFor(const btRigidBody& rigid, const btVector3& acceleration) {
    // In Bullet a vector times a matrix goes through the transpose, so the acceleration is turned
    // into the body's axes, scaled by its inertia there, and turned back. Unrotated, with an
    // inertia of (2, 4, 6), an acceleration of (0, 3, 0) takes a torque of (0, 12, 0).
    const btMatrix3x3& axes = rigid.getWorldTransform().getBasis();
    return axes * (rigid.getLocalInertia() * (acceleration * axes));
}

void Apply(physics::Body& body, const btVector3& force, const btVector3& torque, ForceMode mode) {
    // An impulse of nothing must not wake a sleeping body.
    if (body.component.IsKinematic() || (force.isZero() && torque.isZero())) return;
    if (!ActsAtOnce(mode)) return body.Push(force, torque);
    // A VelocityChange arrives multiplied by the mass, and this division cancels it: 3 on a mass
    // of 2 comes in as 6 and adds 3. A plain impulse of 6 adds 3 as well.
    body.rigid.setLinearVelocity(body.rigid.getLinearVelocity() + force / body.component.Mass());
    body.rigid.applyTorqueImpulse(torque);
    body.rigid.activate();
}

}  // namespace

RigidBody::RigidBody() : body(std::make_unique<physics::Body>(*this)) {}

RigidBody::~RigidBody() = default;

physics::Body& RigidBody::Current() const {
    Use<physics::PhysicsWorld>().TakeInChanges();
    return *body;
}

void RigidBody::SetMass(float newMass) {
    // Besides zero, infinity and NaN, this refuses subnormal masses, whose inverse can overflow a
    // float.
    if (!Accepts(*this, "mass", std::isnormal(newMass) && newMass > 0.0f)) return;
    mass = newMass;
    body->Rearrange();
}

void RigidBody::SetUsesGravity(bool on) {
    // A sleeping body would not respond to the change, so it is woken either way.
    if (std::exchange(usesGravity, on) != on) body->rigid.activate();
}

void RigidBody::SetKinematic(bool on) {
    if (std::exchange(kinematic, on) != on) body->ChangeKind();
}

glm::vec3 RigidBody::CentreOfMass() const {
    // The backend's centre includes the object's scale, which is divided out: 3 at a scale of 2
    // gives 1.5. A centre that was set is returned as it is.
    return centreOfMass ? *centreOfMass : ToGlm(Current().Centre()) / GetTransform().WorldScale();
}

void RigidBody::SetCentreOfMass(glm::vec3 local) {
    if (!Accepts(*this, "centre of mass", IsFinite(local)) || centreOfMass == local) return;
    centreOfMass = local;
    body->Rearrange();
}

glm::vec3 RigidBody::WorldCentreOfMass() const {
    return Position() + Rotation() * ToGlm(Current().Centre());
}

glm::vec3 RigidBody::Velocity() const {
    return ToGlm(Current().rigid.getLinearVelocity());
}

void RigidBody::SetVelocity(glm::vec3 velocity) {
    // Setting the same velocity again leaves a sleeping body asleep. The call to Velocity also
    // takes in pending changes before the body is written to.
    if (!Accepts(*this, "velocity", IsFinite(velocity)) || kinematic || velocity == Velocity()) return;
    body->rigid.setLinearVelocity(ToBullet(velocity));
    body->rigid.activate();
}

glm::vec3 RigidBody::AngularVelocity() const {
    return ToGlm(body->rigid.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(glm::vec3 velocity) {
    if (!Accepts(*this, "angular velocity", IsFinite(velocity)) || kinematic) return;
    if (velocity == AngularVelocity()) return;
    Current().rigid.setAngularVelocity(ToBullet(velocity));
    body->rigid.activate();
}

glm::vec3 RigidBody::Position() const {
    // A disabled body goes by its transform.
    return body->IsEnabled() ? Current().GetPose().position : GetTransform().Position();
}

glm::quat RigidBody::Rotation() const {
    return body->IsEnabled() ? Current().GetPose().rotation : GetTransform().Rotation();
}

void RigidBody::MovePosition(glm::vec3 position) {
    if (Accepts(*this, "position", IsFinite(position))) Current().Move({position, Rotation()});
}

void RigidBody::MoveRotation(glm::quat rotation) {
    // A finite rotation may still be of another length than 1, so it is normalised.
    if (Accepts(*this, "rotation", IsFinite(rotation)))
        Current().Move({Position(), glm::normalize(rotation)});
}

void RigidBody::AddForce(glm::vec3 force, ForceMode mode) {
    // Scaled before the check, so that a product that overflows is refused too.
    if (IgnoresMass(mode)) force *= mass;
    if (Accepts(*this, "force", IsFinite(force))) Apply(Current(), ToBullet(force), kZero, mode);
}

void RigidBody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (IgnoresMass(mode)) torque = ToGlm(TorqueFor(Current().rigid, ToBullet(torque)));
    if (Accepts(*this, "torque", IsFinite(torque))) Apply(Current(), kZero, ToBullet(torque), mode);
}

void RigidBody::AddForceAtPoint(glm::vec3 force, glm::vec3 point, ForceMode mode) {
    if (IgnoresMass(mode)) force *= mass;
    // The lever starts at the centre of mass: a force of (0, 10, 0) at 2 along x from it gives a
    // torque of (0, 0, 20). In the modes that ignore mass, the torque comes from the scaled force
    // and still meets the body's inertia, unlike in AddTorque.
    const glm::vec3 torque = glm::cross(point - WorldCentreOfMass(), force);
    if (!Accepts(*this, "force", IsFinite(force) && IsFinite(torque))) return;
    Apply(Current(), ToBullet(force), ToBullet(torque), mode);
}

bool RigidBody::IsAsleep() const {
    // A body that is not dynamic never counts as asleep.
    return Current().IsDynamic() && !body->rigid.isActive();
}

void RigidBody::OnEnable() {
    body->Enable();
}

void RigidBody::OnDisable() {
    body->Disable();
}

}  // namespace engine
