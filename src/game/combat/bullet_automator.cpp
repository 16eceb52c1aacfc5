/*
 * Flies a pooled bullet by time instead of collision. Init aims it, computes the flight time and
 * subscribes to the turret's updates and the target's death; OnGunUpdate moves it until the time
 * is up, then strikes a living target, reports and returns to the pool.
 */
#include "game/combat/bullet_automator.h"

#include "engine/core/time.h"
#include "foundation/pools/pool.h"
#include "foundation/scheduling/centralizer.h"
#include "game/combat/weapon_automator.h"
#include "game/combat/zombie_behaviour.h"
#include "modules/stats/health_stat_controller.h"

void BulletAutomator::Init(WeaponAutomator& turret,
                           engine::Listener<engine::Ref<ZombieBehaviour>> onArrival) {
    weapon = turret;
    ogTarget = turret.Target();
    // Keeps its own copy of the target, as OnTargetDead clears ogTarget and the turret must still
    // learn which zombie to forget.
    onKill = [onArrival, aimedAt = ogTarget] { onArrival(aimedAt); };

    const glm::vec3 aim = ogTarget->GetTransform().Position() + engine::kUp * aimHeight;
    GetTransform().LookAt(aim);
    elapsedTime = 0.0f;
    // At speed 10, an aim point 25 away takes 2.5 seconds; it is not recomputed if the target
    // moves.
    estimatedTimeToReachTarget = glm::distance(GetTransform().Position(), aim) / speed;

    turret.onBulletUpdate.Add(this, &BulletAutomator::OnGunUpdate);
    ogTarget->HealthStateControllerReference()->OnHealthZeroEvent.Add(this, &BulletAutomator::OnTargetDead);
}

void BulletAutomator::OnGunUpdate() {
    GetTransform().Translate(engine::kForward * (speed * engine::time::Delta()));
    elapsedTime += engine::time::Delta();
    if (elapsedTime <= estimatedTimeToReachTarget) return;

    weapon->onBulletUpdate.Remove(this, &BulletAutomator::OnGunUpdate);
    if (ogTarget) Strike(*ogTarget->HealthStateControllerReference());
    onKill();
    TROV::Pool::Destroy(Owner());
}

void BulletAutomator::OnTargetDead(HealthStatController& health) {
    health.OnHealthZeroEvent.Remove(this, &BulletAutomator::OnTargetDead);
    ogTarget = {};
}

void BulletAutomator::Strike(HealthStatController& health) {
    // Unsubscribed before the damage, so this bullet's own kill does not call OnTargetDead.
    health.OnHealthZeroEvent.Remove(this, &BulletAutomator::OnTargetDead);
    health.ChangeStat(-kDamage);
    const engine::Ref impact =
        TROV::Pool::Instantiate(impactEffect, GetTransform().Position(), GetTransform().Rotation());
    // Scheduled on the turret, because the bullet itself goes back to the pool right after the
    // strike.
    BehaviourExtender::Add_DelayedAct(
        weapon, [impact] { TROV::Pool::Destroy(impact); }, WeaponAutomator::kEffectSeconds);
}
