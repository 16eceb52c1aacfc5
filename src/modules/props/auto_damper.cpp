/*
 * Lists the colliders inside a trigger and, on each physics step, scales down the velocity of the
 * bodies they belong to.
 */
#include "modules/props/auto_damper.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

void OverlapDetection::OnCreate() {
    if (const auto body = Owner().Get<engine::RigidBody>()) body->SetKinematic(true);
}

void OverlapDetection::OnTriggerEnter(engine::Collider& other) {
    items.emplace_back(other);
}

void OverlapDetection::OnTriggerExit(engine::Collider& other) {
    const auto found = std::ranges::find(items, engine::Ref<engine::Collider>(other));
    if (found != items.end()) items.erase(found);
}

void AutoDamper::OnFirstFrame() {
    if (!ovDetect) ovDetect = Owner().Get<OverlapDetection>();
}

void AutoDamper::OnPhysicsStep() {
    if (!shouldDamp) return;
    for (const auto& collider : ovDetect->items) {
        // Destroyed colliders stay listed, and a collider may have no body, so both are checked.
        const auto body = collider ? collider->Body() : nullptr;
        if (!body) continue;
        // The loss compounds: at 0.65, a speed of 10 becomes 6.5 and then 4.225.
        body->SetVelocity(body->Velocity() * retainRate);
        if (shouldDampRotation) body->SetAngularVelocity(body->AngularVelocity() * retainRate);
    }
}
