#pragma once

#include "engine/scene/object_template.h"
#include "modules/lifecycle/game_behaviour.h"

class HealthStatController;

/// An enemy, which is spawned, killed when its health runs out, and perhaps resurrected. The scene needs an
/// `AIController`.
class BaseAI : public GameBehaviour {
public:
    engine::Ref<HealthStatController> _healthStatController;
    bool _destroyOnHealthZero = false;
    engine::Ref<engine::Transform> _animationTransform;  ///< What the two animations scale.
    bool _showSpawnTweenAnimation = false;               ///< It also hides the enemy until it spawns.
    bool _showKilledTweenAnimation = false;              ///< It also delays the report of the kill.
    engine::ObjectTemplate _spawnParticles;              ///< Shown only with the spawn animation.
    engine::ObjectTemplate _deathParticles;

    /// Spawned and not killed.
    bool IsAlive() const { return isAlive; }
    bool IsKilled() const { return isKilled; }
    engine::Ref<HealthStatController> HealthStateControllerReference() const { return _healthStatController; }

    /// Does nothing to an enemy that is alive or killed.
    void Spawn();
    /// Takes all its health. It dies when that shows 0.
    void Kill();
    void ResetHP();
    void Resurrect();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    virtual void OnSpawned() {}
    virtual void OnKilled() {}
    virtual void OnResurrect() {}

private:
    void Die(HealthStatController&);
    void FinishDying();
    void ShowParticles(const engine::ObjectTemplate& particles) const;

    bool isAlive = false;
    bool isKilled = false;
};
