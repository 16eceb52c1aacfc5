#pragma once

#include "engine/core/event.h"
#include "engine/scene/object_template.h"

class HealthStatController;
class WeaponAutomator;
class ZombieBehaviour;

/// A turret's pooled bullet. It flies straight and touches nothing: its target dies when the bullet has come
/// as far as the target stood.
class BulletAutomator : public engine::Component {
public:
    static constexpr float kDamage = 1000.0f;

    float speed = 10.0f;
    float aimHeight = 0.0f;  ///< Above the target's feet.
    engine::ObjectTemplate impactEffect;

    /// Sends it at the turret's target. `onArrival` is given that zombie when the flight ends, hit or not.
    void Init(WeaponAutomator& turret, engine::Listener<engine::Ref<ZombieBehaviour>> onArrival);
    /// One frame of flight.
    void OnGunUpdate();
    /// It then flies on, and does no harm.
    void OnTargetDead(HealthStatController& health);

private:
    void Strike(HealthStatController& health);

    float estimatedTimeToReachTarget = 0.0f;
    float elapsedTime = 0.0f;
    engine::Ref<ZombieBehaviour> ogTarget;
    engine::Listener<> onKill;
    engine::Ref<WeaponAutomator> weapon;
};
