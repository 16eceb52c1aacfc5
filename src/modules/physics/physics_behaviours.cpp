/*
 * Reacts to contacts and requests with forces. Platforms and impacts filter the other object by
 * layer and notify it through an interface if it has one, while the last component frees its own
 * body on demand.
 */
#include "modules/physics/physics_behaviours.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene_object.h"

void JumpPlatformBehaviour::OnCreate() {
    const auto body = Owner().Get<engine::RigidBody>();
    body->SetKinematic(true);
    body->SetUsesGravity(false);
    Owner().Get<engine::Collider>()->SetTrigger(true);
}

void JumpPlatformBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (!_filteredLayer.Contains(other.Owner().Layer())) return;
    // The throw comes first, so the jumper hears of it afterwards.
    OnApplyingJumpForce(other);
    if (const auto jumper = other.Owner().Get<IJumpForceApplied>()) jumper->OnAppliedJumpForce();
}

void PhysicsImpactBehaviour::OnCollisionEnter(const engine::Collision& collision) {
    const engine::SceneObject& other = collision.other->Owner();
    if (!_impactLayer.Contains(other.Layer())) return;

    const auto awayFromContact = [&](const engine::SceneObject& object) {
        // Points from the contact to the object's position, not along the surface normal.
        return engine::Normalized(object.GetTransform().Position() - collision.point);
    };
    Owner().Get<engine::RigidBody>()->AddForce(awayFromContact(Owner()) * _selfForce, _selfImpactForceMode);
    if (const auto struck = other.Get<IPhysicsImpact>()) {
        struck->OnGotHit(awayFromContact(other) * _force, _impactForceMode);
    }
}

void RandomPhysicsForce::ExecuteForce(glm::vec3 direction, float force, engine::ForceMode mode) {
    const auto body = Owner().Get<engine::RigidBody>();
    if (_makeParentNull) GetTransform().SetParent({});
    // Forces do not move a kinematic body, so it is released before the push.
    body->SetKinematic(false);
    body->SetUsesGravity(true);
    body->AddForce(direction * force, mode);
}
