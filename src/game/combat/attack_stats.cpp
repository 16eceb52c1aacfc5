/*
 * Turns the vehicle's speed into damage multipliers through curves, hurts the car at a zombie's
 * first touch, and grants immunity when a block falls off.
 */
#include "game/combat/attack_stats.h"

#include "engine/core/format.h"
#include "game/race/car_controller.h"
#include "game/vehicle/block.h"
#include "modules/stats/health_stat_controller.h"

void EnvironmentAttackStatController::OnRecievingInterpolatedVelocity(float value) {
    if (!_doDamageRelativeToCarSpeed) return;
    engine::log::Info(engine::Format("value = {0}", value));
    // The default curve gives a quarter of the damage at standstill and full damage at speed 1.
    SetDamageMultiplier(_damageCurveVsCarSpeed.At(value));
}

void ZombieAttackStatController::OnRecievingInterpolatedVelocity(float value) {
    if (_damageScaleWithCarSpeed) SetDamageMultiplier(_relationCurveWithCarSpeed.At(value));
}

void ZombieAttackStatController::OnHitLayer(engine::Collider&) {
    // The exchange sets the flag and returns its old value, so a second touch finds true and does
    // nothing.
    if (!std::exchange(_hasHit, true)) CarController::Instance->Damage(MaxStatValue());
}

engine::Routine BulletAttackStatController::DelayAndDestroy() {
    co_await engine::Seconds(1.0f);
    engine::Destroy(Owner());
}

void OnBodyPartKnockedOffListener::OnPartKnockedOff() {
    Owner().Get<HealthStatController>()->SetImmunity(true);
}

void OnBodyPartKnockedOffListener::OnEnable() {
    GameBehaviour::OnEnable();
    Owner().Get<Block>()->OnPartKnockedOffEvent.Add(this, &OnBodyPartKnockedOffListener::OnPartKnockedOff);
}

void OnBodyPartKnockedOffListener::OnDisable() {
    GameBehaviour::OnDisable();
    // The block may be gone before this listener is disabled, hence the check that OnEnable does
    // without.
    if (const auto block = Owner().Get<Block>()) {
        block->OnPartKnockedOffEvent.Remove(this, &OnBodyPartKnockedOffListener::OnPartKnockedOff);
    }
}
