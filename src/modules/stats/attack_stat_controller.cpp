/*
 * Turns touches reported by the physics into losses of health. Entry or stay, picked by the damage
 * behaviour, leads to Damage, which filters by layer, takes the health and raises the hit events.
 * Those events reach the subclass hooks only between OnEnable and OnDisable.
 */
#include "modules/stats/attack_stat_controller.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "modules/stats/health_stat_controller.h"

void AttackStatController::Damage(engine::Collider& other, float timeScale) {
    if (!_isAbleToDamage || !_attackLayer.Contains(other.Owner().Layer())) return;
    OnHitLayer(other);
    // Leaving here keeps a Once attack armed, so a touch without health does not use it up.
    const auto health = other.Owner().Get<HealthStatController>();
    if (!health) return;

    health->ChangeStat(-CurrentStatValue() * timeScale * _damageMultiplier);
    // Raised even when the health bars the change, as its answer is not asked for.
    OnHitEvent.Raise(other);
    if (_destroyOnHit) {
        OnDestroyedByHitEvent.Raise(other);
        engine::Destroy(Owner());
    }
    if (_damageBehaviour == DamageBehaviour::Once) _isAbleToDamage = false;
}

void AttackStatController::OnCreate() {
    StatController::OnCreate();
    if (_destroyOnHit) _damageBehaviour = DamageBehaviour::Once;

    _rigidbodyReference = Owner().Get<engine::RigidBody>();
    _rigidbodyReference->SetKinematic(false);
    _rigidbodyReference->SetUsesGravity(false);
    _colliderReference = Owner().Get<engine::Collider>();
    _colliderReference->SetTrigger(true);
}

void AttackStatController::OnEnable() {
    StatController::OnEnable();
    _isAbleToDamage = true;
    _damageMultiplier = 1.0f;
    OnHitEvent.Add(this, &AttackStatController::OnHit);
    OnDestroyedByHitEvent.Add(this, &AttackStatController::OnDestroyedByHit);
}

void AttackStatController::OnDisable() {
    StatController::OnDisable();
    OnHitEvent.Remove(this, &AttackStatController::OnHit);
    OnDestroyedByHitEvent.Remove(this, &AttackStatController::OnDestroyedByHit);
}

void AttackStatController::OnTriggerEnter(engine::Collider& other) {
    if (_damageBehaviour == DamageBehaviour::Once) Damage(other, 1.0f);
}

void AttackStatController::OnTriggerStay(engine::Collider& other) {
    // A value of 10 at steps of 0.02 takes 0.2 each step, which makes 10 over the 50 steps of a
    // second.
    if (_damageBehaviour == DamageBehaviour::Overtime) Damage(other, engine::time::PhysicsStep());
}
