#pragma once

#include "engine/core/event.h"
#include "modules/shooting/shooting_assets.h"

class HealthStatController;

/// A pooled bullet that its shooter moves along a straight line.
class BulletBehaviour : public engine::Component {
public:
    using HitCallback = engine::Listener<BulletBehaviour&, HealthStatController&>;
    using ResetCallback = engine::Listener<BulletBehaviour&>;

    /// Whether it is in flight.
    bool IsInitialized() const { return isInitialized; }
    engine::Transform& BulletTransform() const { return GetTransform(); }
    glm::vec3 TargetDirection() const { return targetDirection; }
    float BulletDamage() const { return bulletDamage; }

    /// Starts a flight from where it is. Additional life makes it slower, not longer.
    void Initialize(glm::vec3 direction, const BulletAsset& asset, HitCallback onHit, ResetCallback onReset,
                    float additionalDamage, float additionalLifeTime);
    /// Places it for the life that it has used.
    void Translation();
    /// Resets it when none is left.
    void ReduceBulletLifeTime(float seconds);
    void Hit(HealthStatController& health);
    /// Ends the flight. The callback hears of each flight's end once.
    void Reset();

protected:
    BulletBehaviour() = default;

private:
    bool isInitialized = false;
    glm::vec3 targetDirection;
    float bulletDamage = 0.0f;
    HitCallback OnHitCallback;
    ResetCallback OnResetCallback;
    float _absoluteLifeTime = 0.0f;
    float _remainingLifeTime = 0.0f;
    glm::vec3 _initialPosition;
    glm::vec3 _targertedPosition;
};

class GenericBulletBehaviour : public BulletBehaviour {};

/// A shooter's pooled effect. It must deactivate itself when it is over, which hands it back.
class BulletParticle : public engine::Component {
public:
    using Callback = engine::Listener<BulletParticle&>;

    void Initialize(Callback onEnabled, Callback onDisabled);

protected:
    void OnEnable() override { OnEnabledCallback(*this); }
    void OnDisable() override { OnDisabledCallback(*this); }

private:
    Callback OnEnabledCallback;
    Callback OnDisabledCallback;
};
