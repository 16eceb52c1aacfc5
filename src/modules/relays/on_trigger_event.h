#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Passes on what enters and leaves the triggers of its object.
class OnTriggerEventListener : public engine::Component {
public:
    engine::Event<engine::Collider&> OnTriggerEnterEvent;
    engine::Event<engine::Collider&> OnTriggerExitEvent;

protected:
    void OnTriggerEnter(engine::Collider& other) override { OnTriggerEnterEvent.Raise(other); }
    void OnTriggerExit(engine::Collider& other) override { OnTriggerExitEvent.Raise(other); }
};

/// The base of components that hear of the `OnTriggerEventListener` on their object, even while disabled.
class OnTriggerEvent : public engine::Component {
protected:
    /// An override calls this first. Throws `std::logic_error` when the object has no listener.
    void OnCreate() override;

    virtual void OnTriggerEnterCallback(engine::Collider& other) = 0;
    virtual void OnTriggerExitCallback(engine::Collider& other) = 0;
};
