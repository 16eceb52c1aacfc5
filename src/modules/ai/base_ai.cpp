/*
 * Runs an enemy through waiting, alive and killed, which two flags tell apart. Death comes only
 * through the health controller's zero event, so `Kill` just empties the health and lets `Die`
 * follow. Spawns and kills are reported through the `AIController`, which must exist before an
 * enemy is enabled.
 */
#include "modules/ai/base_ai.h"

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "modules/ai/ai_controller.h"
#include "modules/stats/health_stat_controller.h"

namespace {

constexpr glm::vec3 kSpawnPunch{1.25f};
constexpr float kSpawnSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kDyingSeconds = 0.25f;

}  // namespace

void BaseAI::Spawn() {
    if (isAlive || isKilled) return;
    isAlive = true;
    if (_showSpawnTweenAnimation) ShowParticles(_spawnParticles);
    if (_showSpawnTweenAnimation && _animationTransform) {
        // Undoes the scale of 0 from `OnFirstFrame`; the punch needs a full size to start from.
        _animationTransform->SetLocalScale(1.0f);
        engine::tween::PunchScale(*_animationTransform, kSpawnPunch, kSpawnSeconds).Start();
    }
    OnSpawned();
    AIController::Instance->OnAISpawnedEvent.Raise(*this);
}

void BaseAI::Kill() {
    _healthStatController->ChangeStat(-_healthStatController->CurrentStatValue());
}

void BaseAI::ResetHP() {
    _healthStatController->ChangeStat(_healthStatController->BaseStatValue());
}

void BaseAI::Resurrect() {
    ResetHP();
    _healthStatController->SetIsAlive(true);
    // Both flags must be cleared first, since `Spawn` returns at once if either is set.
    isAlive = isKilled = false;
    Spawn();
    OnResurrect();
}

void BaseAI::OnEnable() {
    GameBehaviour::OnEnable();
    AIController::Instance->Register(*this);
    if (_healthStatController) _healthStatController->OnHealthZeroEvent.Add(this, &BaseAI::Die);
}

void BaseAI::OnDisable() {
    GameBehaviour::OnDisable();
    // Unlike in `OnEnable`, the controller may already be gone here.
    if (AIController::Instance) AIController::Instance->Unregister(*this);
    if (_healthStatController) _healthStatController->OnHealthZeroEvent.Remove(this, &BaseAI::Die);
}

void BaseAI::OnFirstFrame() {
    // An enemy spawned before its first frame is already alive and must not be hidden.
    if (_showSpawnTweenAnimation && _animationTransform && !isAlive) _animationTransform->SetLocalScale(0.0f);
}

void BaseAI::Die(HealthStatController&) {
    // Ignores a zero that is reported again after death, or before the enemy has spawned.
    if (!isAlive || isKilled) return;
    isAlive = false;
    isKilled = true;
    ShowParticles(_deathParticles);
    if (!_showKilledTweenAnimation || !_animationTransform) return FinishDying();

    _animationTransform->SetLocalScale(1.0f);
    engine::tween::Scale(*_animationTransform, glm::vec3(0.0f), kShrinkSeconds).Start();
    // The wait of 0.25 s outlasts the shrinking of 0.2 s, so the enemy has vanished before its
    // death is reported.
    engine::tween::CallAfter(*this, kDyingSeconds, [this] { FinishDying(); });
}

void BaseAI::FinishDying() {
    // Listeners and `OnKilled` run before the object is destroyed, so they can still use the
    // enemy.
    AIController::Instance->OnAIKilledEvent.Raise(*this);
    OnKilled();
    if (_destroyOnHealthZero) engine::Destroy(Owner());
}

void BaseAI::ShowParticles(const engine::ObjectTemplate& particles) const {
    if (particles) particles.Instantiate(GetTransform().Position(), {}).Get<engine::ParticleSystem>()->Play();
}
