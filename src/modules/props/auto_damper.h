#pragma once

#include "engine/scene/component.h"

/// Keeps a list of the colliders inside its trigger.
class OverlapDetection : public engine::Component {
public:
    /// In the order of entry. One that was destroyed inside stays listed.
    engine::Refs<engine::Collider> items;

    bool IsOverLapping() const { return !items.empty(); }

protected:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// Slows every body inside a zone.
class AutoDamper : public engine::Component {
public:
    engine::Ref<OverlapDetection> ovDetect;  ///< Unless it is set, the one on this object.
    float retainRate = 0.65f;                ///< The share of its speed that a body keeps in a physics step.
    bool shouldDamp = true;
    bool shouldDampRotation = false;

protected:
    void OnFirstFrame() override;

private:
    void OnPhysicsStep() override;
};
