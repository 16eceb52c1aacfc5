#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Passes on the beginning and the end of each collision of its object.
class OnCollisionEventListener : public engine::Component {
public:
    engine::Event<const engine::Collision&> OnCollisionEnterEvent;
    engine::Event<const engine::Collision&> OnCollisionExitEvent;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override {
        OnCollisionEnterEvent.Raise(collision);
    }
    void OnCollisionExit(const engine::Collision& collision) override {
        OnCollisionExitEvent.Raise(collision);
    }
};

/// The base of components that hear of the `OnCollisionEventListener` on their object, even while disabled.
class OnCollisionEvent : public engine::Component {
protected:
    /// An override calls this first. Throws `std::logic_error` when the object has no listener.
    void OnCreate() override;

    virtual void OnCollisionEnterCallback(const engine::Collision& collision) = 0;
    virtual void OnCollisionExitCallback(const engine::Collision& collision) = 0;
};
