#pragma once

#include "engine/core/curve.h"
#include "modules/lifecycle/game_behaviour.h"
#include "modules/stats/attack_stat_controller.h"

/// A damager that takes no notice of its own stat or of its hits.
class QuietAttackStatController : public AttackStatController {
protected:
    QuietAttackStatController() = default;

    void OnStatValue(float, float, float) override {}
    void OnInterpolatedStatValue(float, float, float) override {}
    void OnAnimatedStatValue(float, float, float) override {}
    void OnAnimatedInterpolatedStatValue(float, float, float) override {}
    void OnHitLayer(engine::Collider&) override {}
    void OnHit(engine::Collider&) override {}
    void OnDestroyedByHit(engine::Collider&) override {}
};

class EnvironmentAttackStatController : public QuietAttackStatController {
public:
    bool _doDamageRelativeToCarSpeed = false;
    engine::Curve _damageCurveVsCarSpeed{{{0.0f, 0.25f}, {1.0f, 1.0f}}};

    /// Bind the vehicle's speed, from 0 to 1, to this.
    void OnRecievingInterpolatedVelocity(float value);
};

/// Also reports its first touch to the vehicle.
class ZombieAttackStatController : public QuietAttackStatController {
public:
    bool _damageScaleWithCarSpeed = false;
    engine::Curve _relationCurveWithCarSpeed;

    /// Bind the vehicle's speed, from 0 to 1, to this.
    void OnRecievingInterpolatedVelocity(float value);

protected:
    void OnHitLayer(engine::Collider& other) override;

private:
    bool _hasHit = false;
};

class BulletAttackStatController : public QuietAttackStatController {
public:
    /// Destroys the bullet after a second.
    engine::Routine DelayAndDestroy();
};

/// Makes the health stat beside a `Block` immune once the block has fallen off.
class OnBodyPartKnockedOffListener : public GameBehaviour {
public:
    void OnPartKnockedOff();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
