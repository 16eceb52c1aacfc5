#include "game/combat/zombie_ai_controller.h"

#include "game/combat/zombie_behaviour.h"
#include "modules/ai/nav_mesh_movement.h"

void ZombieAIController::OnLevelStarted() {
    _decoyZombieTarget = engine::CreateObject("Decoy - ZombieTarget").GetTransform();
    spawned->clear();
    StartRoutine(ControllerForTargetingPlayer());
}

void ZombieAIController::OnSpawnedCallback(BaseAI& ai) {
    const auto zombie = engine::Ref(ai).As<ZombieBehaviour>();
    if (!zombie) return;
    zombie->ChangeZombieState(ZombieBehaviour::ZombieState::Run);
    spawned->push_back(zombie);
    OnUpdateSpawnedZombies.Raise(spawned);
}

void ZombieAIController::OnKilledCallback(BaseAI& ai) {
    std::erase(*spawned, engine::Ref(ai).As<ZombieBehaviour>());
    OnUpdateSpawnedZombies.Raise(spawned);
}

engine::Routine ZombieAIController::ControllerForTargetingPlayer() {
    // The level counts as being played only once everything has heard of its start.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    while (IsPlayingTheLevel()) {
        _decoyZombieTarget->SetPose(_zombieTarget->Position(),
                                    engine::AngleAxis(_zombieTarget->Euler().y, engine::kUp));
        for (const auto& zombie : engine::Refs<ZombieBehaviour>(*spawned)) {
            if (zombie && zombie->Owner().IsActive()) GiveOrder(*zombie);
        }
        co_await engine::NextFrame();
    }
}

void ZombieAIController::GiveOrder(ZombieBehaviour& zombie) const {
    using ZombieState = ZombieBehaviour::ZombieState;
    if (zombie.ZombieCurrentState() == ZombieState::Attack) return;

    NavMeshMovementComponent& movement = zombie.NavMeshMovementComponentReference();
    const glm::vec3 toZombie =
        engine::Flattened(zombie.GetTransform().Position() - _decoyZombieTarget->Position());
    if (glm::length(toZombie) <= zombie.AttackDistance()) {
        movement.MoveTo(_zombieTarget->Position() + _zombieTarget->Forward() * (zombie.AttackDistance() / 2));
        return zombie.ChangeZombieState(ZombieState::Attack);
    }
    const float angle =
        (1.0f - glm::dot(_decoyZombieTarget->Forward(), engine::Normalized(toZombie))) * 90.0f;
    if (angle <= _zombieVisibleArea) movement.MoveTo(*_zombieTarget);
}
