/*
 * Turns a joint into a six-axis constraint between two bodies, or between a body and the world.
 * `Refresh` only schedules the link; `TakeInChanges` then unties it and builds it again from the
 * joint's current values. Both bodies list the link even when it cannot hold, so that a change to
 * either refreshes it. `SetSubstep` and `BreakIfOverloaded` need a constraint, so they are only
 * for links that hold.
 */
#include "engine/physics/backend/link.h"

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/bullet_maths.h"
#include "engine/physics/backend/physics_world.h"
#include "engine/scene/internal/refusal.h"

namespace engine::physics {
namespace {

constexpr int kAxisCount = 6;
constexpr int kFirstAngularAxis = 3;

/// Bullet's own spring damping overshoots, and shakes a light wheel under a heavy load. Here the damper is
/// a brake with the same force, which can stop an axis but never reverse it.
class SixAxisConstraint final : public btGeneric6DofSpring2Constraint {
public:
    using btGeneric6DofSpring2Constraint::btGeneric6DofSpring2Constraint;

    // One infinite limit is enough to free the whole axis. A turning range changes sign and so
    // swaps its ends: -10 to 30 degrees becomes -30 to 10.
    void SetAxis(int index, const JointAxis& axis) {
        if (!std::isfinite(axis.max - axis.min)) {
            setLimit(index, 1.0f, -1.0f);  // Crossed limits free the axis.
        } else if (index < kFirstAngularAxis) {
            setLimit(index, axis.min, axis.max);
        } else {
            // Bullet measures the turn of the first body against the second.
            setLimit(index, -glm::radians(axis.max), -glm::radians(axis.min));
        }
        enableSpring(index, axis.spring.stiffness > 0.0f);
        setStiffness(index, axis.spring.stiffness, /*limitIfNeeded=*/false);
        damping[index] = axis.spring.damping;
        // The motor's target speed stays at zero, so all it can do is brake.
        enableMotor(index, axis.spring.damping > 0.0f);
    }

    void getInfo2(btConstraintInfo2* info) override {
        for (int index = 0; index < kAxisCount; ++index) {
            // Set before the base class reads it for the solve. Damping of 50 at a speed of 2
            // either way allows a force of up to 100.
            if (damping[index] > 0.0f) setMaxMotorForce(index, damping[index] * std::abs(Speed(index)));
        }
        btGeneric6DofSpring2Constraint::getInfo2(info);
    }

private:
    float Speed(int index) const {
        if (index >= kFirstAngularAxis) {
            const btVector3 spin = m_rbB.getAngularVelocity() - m_rbA.getAngularVelocity();
            return spin.dot(getAxis(index - kFirstAngularAxis));
        }
        // Both bodies are measured at the same point, so a turn they share does not count as
        // sliding.
        const btVector3& anchor = m_calculatedTransformB.getOrigin();
        const btVector3 velocity = m_rbB.getVelocityInLocalPoint(anchor - m_rbB.getCenterOfMassPosition()) -
                                   m_rbA.getVelocityInLocalPoint(anchor - m_rbA.getCenterOfMassPosition());
        return velocity.dot(m_calculatedTransformA.getBasis().getColumn(index));
    }

    std::array<float, kAxisCount> damping{};
};

/// A point of the body's object, from its centre of mass.
btVector3 FromCentre(const Body& body, glm::vec3 local) {
    // Bullet's frames start at the centre of mass, which is why `TakeInArrangement` refreshes the
    // links once the centre may have moved.
    return ToBullet(local * body.GetTransform().WorldScale()) - body.Centre();
}

}  // namespace

Link::Link(Joint& joint) : joint(joint), world(Use<PhysicsWorld>()) {
    Refresh();
}

Link::~Link() {
    Untie();
}

void Link::RefreshOn(const SceneObject& object) {
    // Goes through the joints, as a link made before the object had a body is not yet in that
    // body's `links`.
    for (const auto& joint : object.GetAll<Joint>()) {
        if (joint->link) joint->link->Refresh();
    }
}

void Link::Refresh() {
    if (!std::exchange(changed, true)) world.Schedule(*this);
}

void Link::TakeInChanges() {
    changed = false;
    // Comes first, as the joint may name another body by now and the old one must drop the link.
    Untie();
    Tie();
    if (!CanHold() || !Accepts(joint, "anchor", IsFinite(joint.ConnectedAnchor()))) return;
    MakeConstraint();
    world.solver.Add(*constraint);
    world.AddHolding(*this);
    WakeBodies();
}

void Link::Tie() {
    if (const auto body = joint.Owner().Get<RigidBody>()) own = &Body::Of(*body);
    if (joint.connectedBody) connected = &Body::Of(*joint.connectedBody);
    for (Body* body : {own, connected}) {
        if (!body) continue;
        body->links.push_back(this);
        body->Regroup();
    }
}

void Link::Untie() {
    if (constraint) {
        // Must come before the constraint goes, as `WakeBodies` finds the bodies through it. What
        // the joint held up would otherwise sleep on in mid-air.
        WakeBodies();
        world.RemoveHolding(*this);
        // The exchanged pointer lives until the end of the statement, so the constraint is
        // destroyed only after the solver has let go of it.
        world.solver.Remove(*std::exchange(constraint, nullptr));
    }
    for (Body* body : {std::exchange(own, nullptr), std::exchange(connected, nullptr)}) {
        if (!body) continue;
        // Removes every entry at once, so a joint tied to its own body, listed twice by `Tie`,
        // leaves none behind.
        std::erase(body->links, this);
        body->Regroup();
    }
}

bool Link::CanHold() const {
    if (!own || !own->IsEnabled() || own == connected) return false;
    // Two kinematic bodies give the solver nothing it could move.
    if (connected) return connected->IsEnabled() && (own->IsDynamic() || connected->IsDynamic());
    // Only an empty reference means the world. One that was set but no longer leads to a body
    // holds nothing, so the joint does not pin its object in place.
    const bool tiedToWorld = joint.connectedBody == Ref<RigidBody>();
    return tiedToWorld && own->IsDynamic();
}

void Link::MakeConstraint() {
    // In the connected body's space or, without one, in the world's, as Bullet's fixed body sits
    // at the origin.
    const glm::vec3 held = joint.ConnectedAnchor();
    const btTransform connectedFrame(ToBullet(joint.restRotation),
                                     connected ? FromCentre(*connected, held) : ToBullet(held));
    // The joint grips its own body at the object's origin, wherever the centre of mass lies.
    const btTransform ownFrame(btQuaternion::getIdentity(), FromCentre(*own, glm::vec3()));
    auto made =
        std::make_unique<SixAxisConstraint>(connected ? connected->rigid : btTypedConstraint::getFixedBody(),
                                            own->rigid, connectedFrame, ownFrame);

    const JointMotion& motion = joint.motion;
    // In Bullet's order, with the three slides before the three turns, as `kFirstAngularAxis`
    // expects.
    const JointAxis axes[] = {motion.alongX, motion.alongY, motion.alongZ,
                              motion.aboutX, motion.aboutY, motion.aboutZ};
    for (int index = 0; index < kAxisCount; ++index) made->SetAxis(index, axes[index]);
    constraint = std::move(made);
}

void Link::WakeBodies() const {
    if (!constraint) return;
    constraint->getRigidBodyA().activate();
    constraint->getRigidBodyB().activate();
}

void Link::SetSubstep(float seconds) {
    // Bullet compares impulses, so the force is multiplied by the time: 600 over 0.02 seconds is
    // 12. The cap turns an infinite force into the largest value Bullet uses.
    constraint->setBreakingImpulseThreshold(std::min(joint.breakForce * seconds, SIMD_INFINITY));
}

void Link::BreakIfOverloaded() {
    // Bullet disables a constraint whose impulse reached the threshold, which is the only sign of
    // the overload.
    if (!constraint->isEnabled()) joint.Break();
}

}  // namespace engine::physics
