/*
 * Carries a zombie from waking to its removal. The first accepted entry into its sphere trigger
 * spawns it, and each change of state then picks an animation and raises an event that the
 * subclass answers, as the walker does with a timed leap. When its health reaches zero, animation
 * and navigation stop, and two timers follow: one turns it into a ragdoll, the other destroys it.
 * The event subscriptions last from enable to disable.
 */
#include "game/combat/zombie_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/combat/zombie_ai_controller.h"
#include "game/race/car_controller.h"
#include "game/race/damage_physics.h"
#include "game/vehicle/part.h"
#include "modules/ai/nav_mesh_movement.h"
#include "modules/ai/ragdoll_component.h"
#include "modules/stats/health_stat_controller.h"

namespace {

constexpr float kCorpseSeconds = 2.0f;
// Takes the place of the multiplier set on the zombie. With the default of 1, a rammed zombie is
// thrown backward four times as hard, with the same lift.
constexpr float kSmashBlowMultiplier = 4.0f;

}  // namespace

void ZombieBehaviour::ChangeZombieState(ZombieState state) {
    // Stored before the event is raised, so that a handler asking for the current state gets the
    // new one.
    currentState = state;
    switch (state) {
        case ZombieState::Idle: ChangeAnimation(_idleAnimationKey.Value()); break;
        case ZombieState::Walk:
            SetSpeed(_walkSpeed);
            ChangeAnimation(_walkAnimationKey.Value());
            break;
        case ZombieState::Run:
            SetSpeed(_runSpeed);
            ChangeAnimation(_runAnimationKey.Value());
            break;
        // Idle and Attack leave the speed alone here; the walker sets its leap speed in its
        // handler for the event below.
        case ZombieState::Attack: ChangeAnimation(_attackAnimationKey.Value()); break;
    }
    OnZombieStateChanged.Raise(*this, state);
}

void ZombieBehaviour::ChangeAnimation(std::string_view trigger) {
    _animatorReference->SetTrigger(trigger);
}

void ZombieBehaviour::ExecuteDeathBlow(HealthStatController&) {
    // A landing still pending would put the dying zombie back into Run.
    attackTimer.Kill();
    // Animator and agent are stopped before Collapse hands the body to physics, or they would go
    // on posing and steering it.
    _animatorReference->SetEnabled(false);
    _navMeshMovementComponent->NavMeshAgentReference()->SetEnabled(false);
    _navMeshMovementComponent->Stop();
    // Timed in physics steps, so that it is thrown clear before the parts behind a ram reach it.
    engine::tween::CallAfter(
        *this, engine::time::Delta(), [this] { Collapse(); }, engine::TweenClock::PhysicsStep);
    _delayOnDeathTween =
        engine::tween::CallAfter(*this, kCorpseSeconds, [this] { engine::Destroy(Owner()); });
}

void ZombieBehaviour::OnCreate() {
    const auto sphere = Owner().Get<engine::SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(ActivateDistance());
}

void ZombieBehaviour::OnEnable() {
    BaseAI::OnEnable();
    if (const auto registry = ZombieAIController::Current()) registry->OnZombieSwitched(*this);
    OnZombieStateChanged.Add(this, &ZombieBehaviour::OnZombieStateChangedCallback);
    _healthStatController->OnHealthZeroEvent.Add(this, &ZombieBehaviour::ExecuteDeathBlow);
}

void ZombieBehaviour::OnDisable() {
    BaseAI::OnDisable();
    if (const auto registry = ZombieAIController::Current()) registry->OnZombieSwitched(*this);
    OnZombieStateChanged.Remove(this, &ZombieBehaviour::OnZombieStateChangedCallback);
    if (_healthStatController) {
        _healthStatController->OnHealthZeroEvent.Remove(this, &ZombieBehaviour::ExecuteDeathBlow);
    }
    attackTimer.Kill();
    _delayOnDeathTween.Kill();
}

void ZombieBehaviour::OnTriggerEnter(engine::Collider& other) {
    // The flag is not cleared again, so a zombie wakes at most once, even if its group is switched
    // off later.
    if (_hasSpawned || !_activeFilter.Contains(other.Owner().Layer())) return;
    Spawn();
    _hasSpawned = true;
    // Left on, it would be tested against every part of the vehicle in every step.
    Owner().Get<engine::SphereCollider>()->SetEnabled(false);
}

void ZombieBehaviour::SetSpeed(float speed) {
    _navMeshMovementComponent->NavMeshAgentReference()->speed = speed;
}

void ZombieBehaviour::Collapse() {
    _ragdollComponent->RagdollStatus(true);
    const glm::vec3 blow =
        engine::kUp * _upwardTension - GetTransform().Forward() * _deathBlowForceMultiplier;
    _hipRigidbody->AddForce(blow * _force, _forceMode);
}

void ZombieWalker::OnZombieStateChangedCallback(ZombieBehaviour&, ZombieState state) {
    if (state != ZombieState::Attack) return;
    // Rotation is held during the leap, so that it keeps its heading; Land gives it back.
    _navMeshMovementComponent->SetRotationStatus(false);
    SetSpeed(_zombieJumpVelocity);
    // A second Attack during a leap restarts the timer, which leaves one landing and not two.
    attackTimer.Kill();
    attackTimer = engine::tween::CallAfter(
        *this, _attackAnimationClip->Length(), [this] { Land(); }, engine::TweenClock::PhysicsStep);
}

void ZombieWalker::Land() {
    // Run also resets the speed from the leap's to the running speed.
    ChangeZombieState(ZombieState::Run);
    _navMeshMovementComponent->SetRotationStatus(true);
}

void ZombieDamageDetector::OnTriggerEnter(engine::Collider& other) {
    const engine::SceneObject& smasher = other.Owner();
    if (!_smasherLayer.Contains(smasher.Layer())) return;
    // This has to come before the kill, since the blow that follows a death reads the multiplier.
    zombieBehaviour->SetDeathBlowMultiplier(kSmashBlowMultiplier);
    zombieBehaviour->Kill();

    if (!smasher.Get<Part>()) engine::log::Error("{} is not a part", smasher.name);
    if (const auto impact = Owner().Get<DamagePhysics>(); impact && smasher.tag != kMeleeTag) {
        // The vehicle's own speed is reported, whatever the zombie's movement.
        impact->ReportCollision(glm::length(CarController::Instance->carVelocity), other);
    }
}
