/*
 * Hands each contact to the components concerned, from the first collider's side and then,
 * mirrored, from the other's. For each side the listeners are gathered from the collider's object
 * and its body's object, and called through a hook picked by kind and stage. Gathering is finished
 * before the first call, so hooks can add or remove components without upsetting it.
 */
#include "engine/physics/internal/contact_dispatcher.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// The point is shared, but the directions turn round: a normal of (0, 1, 0) becomes (0, -1, 0).
Contact SeenFromOtherSide(const Contact& contact) {
    const Collision& seen = contact.collision;
    return {contact.stage,
            contact.isOverlap,
            {seen.other, seen.own, seen.point, -seen.normal, -seen.relativeVelocity}};
}

bool BothExist(const Collision& collision) {
    return collision.own && collision.other;
}

/// A collider that an earlier hook has switched off begins nothing more; it only gets to leave.
bool IsStillDue(const Contact& contact) {
    const Collision& collision = contact.collision;
    if (!BothExist(collision)) return false;
    return contact.stage == Contact::Stage::Exit ||
           (collision.own->IsActiveAndEnabled() && collision.other->IsActiveAndEnabled());
}

}  // namespace

void ContactDispatcher::Deliver(std::span<const Contact> contacts) {
    for (const Contact& contact : contacts) {
        if (!IsStillDue(contact)) continue;
        DeliverToOwnSide(contact);
        DeliverToOwnSide(SeenFromOtherSide(contact));
    }
}

void ContactDispatcher::DeliverToOwnSide(const Contact& contact) {
    if (!BothExist(contact.collision)) return;
    const Collider& own = *contact.collision.own;
    // One list serves every delivery, so a hook must not call Deliver on this same dispatcher: the
    // list would be cleared while it is walked.
    listeners.clear();
    AddListeners(own.Owner());
    // Without the comparison, a collider on its body's own object would have each listener called
    // twice.
    if (const auto body = own.Body(); body && &body->Owner() != &own.Owner()) AddListeners(body->Owner());

    for (const Ref<Component>& listener : listeners) {
        if (listener && listener->IsActiveAndEnabled() && BothExist(contact.collision))
            Call(*listener, contact);
    }
}

void ContactDispatcher::AddListeners(const SceneObject& object) {
    for (const auto& component : object.components) listeners.emplace_back(*component);
}

void ContactDispatcher::Call(Component& listener, const Contact& contact) {
    static constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    static constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    // The stage is the index into both tables, so their order must follow the enum: Exit is 2 and
    // picks the last hook.
    const auto stage = static_cast<std::size_t>(contact.stage);
    if (contact.isOverlap) {
        listener.Dispatch(kTriggerHooks[stage], *contact.collision.other);
    } else {
        listener.Dispatch(kCollisionHooks[stage], contact.collision);
    }
}

}  // namespace engine
