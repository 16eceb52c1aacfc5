/*
 * Registers zombies as they spawn, drops them as they are killed, and orders the active ones about
 * in each frame of play. Both callbacks edit one shared list and announce it to the subscribers. A
 * second list, of active zombies only, is rebuilt when a listed zombie has been switched on or
 * off. The routine started with the level moves a decoy to the target, keeping only its heading,
 * and measures distances and angles from there.
 */
#include "game/combat/zombie_ai_controller.h"

#include "game/combat/zombie_behaviour.h"
#include "modules/ai/nav_mesh_movement.h"

void ZombieAIController::OnLevelStarted() {
    _decoyZombieTarget = engine::CreateObject("Decoy - ZombieTarget").GetTransform();
    // Emptied in place and not replaced, because weapons may still hold a pointer to this same
    // list.
    spawned->clear();
    awake.clear();
    awakeIsStale = false;
    StartRoutine(ControllerForTargetingPlayer());
}

void ZombieAIController::OnSpawnedCallback(BaseAI& ai) {
    const auto zombie = engine::Ref(ai).As<ZombieBehaviour>();
    if (!zombie) return;
    zombie->ChangeZombieState(ZombieBehaviour::ZombieState::Run);
    spawned->push_back(zombie);
    // When the list is stale, the routine rebuilds it from `spawned`, which already holds this
    // zombie.
    if (!awakeIsStale && zombie->Owner().IsActive()) awake.push_back(zombie);
    OnUpdateSpawnedZombies.Raise(spawned);
}

void ZombieAIController::OnKilledCallback(BaseAI& ai) {
    const auto zombie = engine::Ref(ai).As<ZombieBehaviour>();
    std::erase(*spawned, zombie);
    std::erase(awake, zombie);
    OnUpdateSpawnedZombies.Raise(spawned);
}

void ZombieAIController::OnZombieSwitched(const ZombieBehaviour& zombie) {
    // Those that have not woken, or have been reported killed, are not listed.
    if (zombie.IsAlive() || zombie.IsKilled()) awakeIsStale = true;
}

engine::Routine ZombieAIController::ControllerForTargetingPlayer() {
    // The level counts as being played only once everything has heard of its start.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    while (IsPlayingTheLevel()) {
        _decoyZombieTarget->SetPose(_zombieTarget->Position(),
                                    engine::AngleAxis(_zombieTarget->Euler().y, engine::kUp));
        if (std::exchange(awakeIsStale, false)) {
            awake.clear();
            for (const auto& zombie : *spawned) {
                if (zombie && zombie->Owner().IsActive()) awake.push_back(zombie);
            }
        }
        // An order may switch other zombies off, or kill them.
        for (const auto& zombie : engine::Refs<ZombieBehaviour>(awake)) {
            if (zombie && zombie->Owner().IsActive()) GiveOrder(*zombie);
        }
        co_await engine::NextFrame();
    }
}

void ZombieAIController::GiveOrder(ZombieBehaviour& zombie) const {
    using ZombieState = ZombieBehaviour::ZombieState;
    // An attack is left to run its course; a ZombieWalker returns to Run when it lands, and gets
    // orders again from then on.
    if (zombie.ZombieCurrentState() == ZombieState::Attack) return;

    NavMeshMovementComponent& movement = zombie.NavMeshMovementComponentReference();
    const glm::vec3 toZombie =
        engine::Flattened(zombie.GetTransform().Position() - _decoyZombieTarget->Position());
    if (glm::length(toZombie) <= zombie.AttackDistance()) {
        // The goal lies ahead of the target by half the attack distance, 0.5 with the default of
        // 1.
        movement.MoveTo(_zombieTarget->Position() + _zombieTarget->Forward() * (zombie.AttackDistance() / 2));
        return zombie.ChangeZombieState(ZombieState::Attack);
    }
    // This scales the cosine evenly onto 0 to 180 and is not the true angle: a zombie 60 degrees
    // off gives (1 - 0.5) * 90 = 45. The two agree at 0, 90 and 180.
    const float angle =
        (1.0f - glm::dot(_decoyZombieTarget->Forward(), engine::Normalized(toZombie))) * 90.0f;
    if (angle <= _zombieVisibleArea) movement.MoveTo(*_zombieTarget);
}
