/*
 * Flips a set of bodies and colliders as one between simulated limbs and kinematic bodies with
 * disabled trigger colliders.
 */
#include "modules/ai/ragdoll_component.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

engine::Transform& RagdollComponent::Hip() const {
    return _ragdollRigidbodies.at(0)->GetTransform();
}

void RagdollComponent::RagdollStatus(bool on) {
    for (const auto& body : _ragdollRigidbodies) {
        // A kinematic body is not moved by forces, so the flag is the inverse of `on`.
        body->SetKinematic(!on);
        body->SetUsesGravity(on);
    }
    for (const auto& collider : _ragdollColliders) {
        collider->SetEnabled(on);
        collider->SetTrigger(!on);
    }
}

void RagdollComponent::ResetVelocity() {
    for (const auto& body : _ragdollRigidbodies) body->SetVelocity({});
}
