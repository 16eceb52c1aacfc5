#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "modules/ai/ai_controller.h"

class ZombieBehaviour;

/// A list that its keeper goes on changing after handing it out.
using SharedZombieList = std::shared_ptr<const engine::Refs<ZombieBehaviour>>;

/// Keeps the list of the zombies that are awake, and sets them on the vehicle while the level is played.
class ZombieAIController : public AIController {
public:
    engine::Ref<engine::Transform> _zombieTarget;
    /// Zombies further round than this get no new order: 0 is ahead of the target, 90 beside, 180 behind.
    float _zombieVisibleArea = 90.0f;

    /// After every spawn and every kill.
    engine::BindableEvent<const SharedZombieList&> OnUpdateSpawnedZombies;

    /// Empty when the scene has no registry of this kind.
    static engine::Ref<ZombieAIController> Current() { return Instance.As<ZombieAIController>(); }
    /// From one range to another, each given by its ends, without clamping.
    static float Remap(float value, glm::vec2 from, glm::vec2 to) {
        return to.x + (value - from.x) * (to.y - to.x) / (from.y - from.x);
    }

    /// In the order of waking. Those of a group that has been switched off stay in it.
    const engine::Refs<ZombieBehaviour>& ListOfSpawnedZombies() const { return *spawned; }
    int NumberOfSpawnedZombies() const { return static_cast<int>(spawned->size()); }

    /// From the zombie's enable and disable hooks, so that the zombies of a group that is switched off cost
    /// the targeting nothing.
    void OnZombieSwitched(const ZombieBehaviour& zombie);

protected:
    void OnLevelStarted() override;
    void OnSpawnedCallback(BaseAI& ai) override;
    void OnKilledCallback(BaseAI& ai) override;

private:
    engine::Routine ControllerForTargetingPlayer();
    void GiveOrder(ZombieBehaviour& zombie) const;

    std::shared_ptr<engine::Refs<ZombieBehaviour>> spawned =
        std::make_shared<engine::Refs<ZombieBehaviour>>();
    /// Those of `spawned` whose objects are active, in the same order: the ones that the routine visits.
    engine::Refs<ZombieBehaviour> awake;
    bool awakeIsStale = false;  ///< A listed zombie has been switched on or off since `awake` was made.
    engine::Ref<engine::Transform> _decoyZombieTarget;  ///< The target without its tilt.
};
