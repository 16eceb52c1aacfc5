#pragma once

#include <span>

#include "engine/physics/collision.h"

namespace engine {

class Component;
class SceneObject;

/// Something that happened between two colliders in a physics step.
struct Contact {
    enum class Stage { Enter, Stay, Exit };

    Stage stage;
    bool isOverlap;  ///< One of the two is a trigger.
    Collision collision;
};

/// Calls the contact hooks of the enabled components on both colliders' objects and their bodies' objects.
/// A hook may destroy or disable anything, so everything is looked up again before each call.
class ContactDispatcher {
public:
    void Deliver(std::span<const Contact> contacts);

private:
    void DeliverToOwnSide(const Contact& contact);
    void AddListeners(const SceneObject& object);
    static void Call(Component& listener, const Contact& contact);

    Refs<Component> listeners;
};

}  // namespace engine
