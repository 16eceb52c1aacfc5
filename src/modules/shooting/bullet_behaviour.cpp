/*
 * Moves a pooled bullet between two fixed ends by the share of its life used, until a hit or a
 * spent life hands it back through the reset callback.
 */
#include "modules/shooting/bullet_behaviour.h"

void BulletBehaviour::Initialize(glm::vec3 direction, const BulletAsset& asset, HitCallback onHit,
                                 ResetCallback onReset, float additionalDamage, float additionalLifeTime) {
    targetDirection = direction;
    OnHitCallback = std::move(onHit);
    OnResetCallback = std::move(onReset);
    _initialPosition = GetTransform().Position();
    // A velocity of 10 and a life of 2 give a reach of 5. One added second spreads the same 5 over
    // 3 seconds.
    _targertedPosition = _initialPosition + direction * (asset.Velocity() / asset.LifeTime());
    _absoluteLifeTime = _remainingLifeTime = asset.LifeTime() + additionalLifeTime;
    bulletDamage = asset.Damage() + additionalDamage;
    isInitialized = true;
}

void BulletBehaviour::Translation() {
    GetTransform().SetPosition(
        engine::Lerp(_initialPosition, _targertedPosition, 1.0f - _remainingLifeTime / _absoluteLifeTime));
}

void BulletBehaviour::ReduceBulletLifeTime(float seconds) {
    _remainingLifeTime -= seconds;
    if (_remainingLifeTime <= 0.0f) Reset();
}

void BulletBehaviour::Hit(HealthStatController& health) {
    OnHitCallback(*this, health);
    Reset();
}

void BulletBehaviour::Reset() {
    // The flag falls before the callback runs, so a second call in the same flight does nothing.
    if (std::exchange(isInitialized, false)) OnResetCallback(*this);
}

void BulletParticle::Initialize(Callback onEnabled, Callback onDisabled) {
    OnEnabledCallback = std::move(onEnabled);
    OnDisabledCallback = std::move(onDisabled);
}
