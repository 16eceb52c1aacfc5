#pragma once

#include "engine/core/event.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "foundation/values/references.h"
#include "modules/ai/base_ai.h"

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

class NavMeshMovementComponent;
class RagdollComponent;

/// A zombie: it wakes when the vehicle enters the sphere collider on its object, takes its orders from
/// `ZombieAIController`, and dies as a ragdoll.
class ZombieBehaviour : public BaseAI {
public:
    enum class ZombieState { Idle = 0, Walk = 1, Run = 2, Attack = 3 };

    engine::Ref<NavMeshMovementComponent> _navMeshMovementComponent;
    engine::Ref<engine::Animator> _animatorReference;
    StringReference _idleAnimationKey;
    StringReference _walkAnimationKey;
    StringReference _runAnimationKey;
    StringReference _attackAnimationKey;

    FloatReference _activateDistance;
    engine::LayerMask _activeFilter;  ///< What wakes it.
    float _walkSpeed = 3.0f;
    float _runSpeed = 6.0f;
    float _attackDistance = 1.0f;  ///< From the vehicle's origin, whatever their heights.

    // The death blow is `_force` times the upward tension upward, and times the multiplier backward.
    engine::Ref<RagdollComponent> _ragdollComponent;
    engine::Ref<engine::RigidBody> _hipRigidbody;
    engine::ForceMode _forceMode = engine::ForceMode::Force;
    float _force = 0.0f;
    float _upwardTension = 0.1f;
    float _deathBlowForceMultiplier = 1.0f;

    engine::BindableEvent<ZombieBehaviour&, ZombieState> OnZombieStateChanged;

    ZombieState ZombieCurrentState() const { return currentState; }
    float ActivateDistance() const { return _activateDistance; }
    float AttackDistance() const { return _attackDistance; }
    NavMeshMovementComponent& NavMeshMovementComponentReference() const { return *_navMeshMovementComponent; }

    void ChangeZombieState(ZombieState state);
    void ChangeAnimation(std::string_view trigger);
    void SetDeathBlowMultiplier(float multiplier) { _deathBlowForceMultiplier = multiplier; }
    /// Throws it as a ragdoll, and removes it two seconds later.
    void ExecuteDeathBlow(HealthStatController&);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    virtual void OnZombieStateChangedCallback(ZombieBehaviour& zombie, ZombieState state) = 0;

    void SetSpeed(float speed);

    /// Ends an attack. It is dropped when the zombie dies or is disabled.
    engine::TweenHandle attackTimer;

private:
    void Collapse();

    ZombieState currentState = ZombieState::Idle;
    engine::TweenHandle _delayOnDeathTween;
    bool _hasSpawned = false;
};

/// Attacks by leaping straight ahead.
class ZombieWalker : public ZombieBehaviour {
public:
    float _zombieJumpVelocity = 9.0f;
    std::shared_ptr<const engine::AnimationClip> _attackAnimationClip;  ///< The leap lasts as long.

protected:
    void OnZombieStateChangedCallback(ZombieBehaviour& zombie, ZombieState state) override;

private:
    void Land();
};

/// Kills its zombie when a part of the vehicle enters the trigger on its object. A `DamagePhysics` beside it
/// hurts that part, unless the part is tagged "Melee".
class ZombieDamageDetector : public engine::Component {
public:
    static constexpr const char* kMeleeTag = "Melee";

    engine::LayerMask _smasherLayer;
    engine::Ref<ZombieBehaviour> zombieBehaviour;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Has no effect on the object that carries it.
class ZombieSmasherComponent : public engine::Component {};
