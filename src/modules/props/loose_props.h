#pragma once

#include <unordered_map>

#include "engine/core/static.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"

/// Stands until it is knocked, and then passes the push on to the dominoes of its layer that it falls
/// against. With a trigger around it, it is set free before the blow lands, and so stops nothing.
class DominoCollidable : public engine::Component {
public:
    engine::LayerMask activatingColliders;  ///< What can start a chain.
    float directionalForce = 300.0f;        ///< For each unit from the point of contact to its origin.

    bool IsSpent() const { return isSpent; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    using Registry = std::unordered_map<engine::Ref<engine::RigidBody>, engine::Ref<DominoCollidable>>;
    static inline engine::Static<Registry> similarBodies;

    void Activate(glm::vec3 contactPoint);
    /// The domino that the collider belongs to, if it is on this one's layer.
    engine::Ref<DominoCollidable> SimilarDomino(const engine::Collider& collider) const;

    bool isSpent = false;
    engine::Ref<engine::RigidBody> rb;
};

/// Flies off spinning when it is hit, and is gone five seconds later.
class InteractibleColliderBehavior : public engine::Component {
public:
    int strikingLayer = 6;

    bool IsSpent() const { return isSpent; }

protected:
    void OnFirstFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    bool isSpent = false;
    engine::Ref<engine::RigidBody> rb;
};

/// A sign that bursts into its pieces the first time that the car enters its trigger.
class SignboardController : public engine::Component {
public:
    struct SignboardBodyPart {
        engine::Ref<engine::RigidBody> rigidbody;
        float forceMultiplier = 1.0f;
    };

    engine::LayerMask _carBodyPartLayer;
    std::vector<SignboardBodyPart> _signboardBodyPart;
    float _explosionForce = 0.0f;
    float _upwardBiasness = 0.25f;  ///< The most that a piece is thrown up for each unit away.
    engine::ForceMode _explosionForceMode = engine::ForceMode::Force;

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _hasExploide = false;
};
