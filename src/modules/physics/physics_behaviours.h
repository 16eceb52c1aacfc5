#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"

/// For a component that wants to know when a jump platform has thrown its object.
class IJumpForceApplied {
public:
    virtual ~IJumpForceApplied() = default;

    virtual void OnAppliedJumpForce() = 0;
};

/// For a component that decides what a `PhysicsImpactBehaviour`'s blow does to its object.
class IPhysicsImpact {
public:
    virtual ~IPhysicsImpact() = default;

    virtual void OnGotHit(glm::vec3 force, engine::ForceMode mode) = 0;
};

/// A trigger whose subclass throws what enters it. Its object needs a body and a collider.
class JumpPlatformBehaviour : public engine::Component {
public:
    engine::LayerMask _filteredLayer;
    // For the subclass.
    engine::ForceMode _jumpForceMode = engine::ForceMode::Force;
    float _jumpForce = 0.0f;

protected:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    virtual void OnApplyingJumpForce(engine::Collider& other) = 0;
};

/// Pushes the body on its object, and what that collides with, away from their point of contact.
class PhysicsImpactBehaviour : public engine::Component {
public:
    engine::ForceMode _selfImpactForceMode = engine::ForceMode::Force;
    float _selfForce = 0.0f;
    engine::LayerMask _impactLayer;
    engine::ForceMode _impactForceMode = engine::ForceMode::Force;
    float _force = 0.0f;  ///< Handed to the other's `IPhysicsImpact`.

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

/// Sets the body on its object free, with a kick. The direction is used as it is given.
class RandomPhysicsForce : public engine::Component {
public:
    bool _makeParentNull = false;
    engine::ForceMode _forceMode = engine::ForceMode::Force;
    float _force = 100.0f;
    glm::vec3 _forceDirection = engine::kUp;

    void ExecuteForce() { ExecuteForce(_forceDirection); }
    void ExecuteForce(glm::vec3 direction) { ExecuteForce(direction, _force); }
    void ExecuteForce(glm::vec3 direction, float force) { ExecuteForce(direction, force, _forceMode); }
    void ExecuteForce(glm::vec3 direction, float force, engine::ForceMode mode);
};
