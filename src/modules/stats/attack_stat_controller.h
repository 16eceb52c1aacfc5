#pragma once

#include "engine/scene/layers.h"
#include "modules/stats/stat_controller.h"

namespace engine {
class RigidBody;
}

/// A trigger that takes its own current value from the health of what it touches. Its object needs a body
/// and a collider.
class AttackStatController : public StatController {
public:
    enum class DamageBehaviour {
        Once = 0,      ///< On entry, and then no more until it is enabled again.
        Overtime = 1,  ///< Its value each second, for as long as the touch lasts.
    };

    bool _destroyOnHit = true;  ///< Implies `Once`.
    DamageBehaviour _damageBehaviour = DamageBehaviour::Once;
    engine::LayerMask _attackLayer;

    engine::Event<engine::Collider&> OnHitEvent;
    engine::Event<engine::Collider&> OnDestroyedByHitEvent;

    void Damage(engine::Collider& other, float timeScale);
    /// Lasts until it is next enabled.
    void SetDamageMultiplier(float value) { _damageMultiplier = value; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    /// For every touch on the attack layers, whether or not there is health to take.
    virtual void OnHitLayer(engine::Collider& other) = 0;
    virtual void OnHit(engine::Collider& other) = 0;
    virtual void OnDestroyedByHit(engine::Collider& other) = 0;

    engine::Ref<engine::RigidBody> _rigidbodyReference;
    engine::Ref<engine::Collider> _colliderReference;

private:
    bool _isAbleToDamage = true;
    float _damageMultiplier = 1.0f;
};
