/*
 * Puts a component's hooks on the manager's event channels when it is enabled and takes them off
 * when it is disabled. Both walk the table from `Subscriptions`, so an entry added there is
 * registered and removed alike.
 */
#include "modules/lifecycle/game_behaviour.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "modules/lifecycle/game_manager.h"

void GameBehaviour::OnEnable() {
    // Enabling twice without a disable in between does not register the hooks again.
    if (isRegistered) return;
    _gameManager = Shared::GameManager::Instance;
    if (!_gameManager) {
        engine::log::Error("{} cannot follow the game's events: there is no GameManager", Owner().name);
        return;
    }

    isRegistered = true;
    for (const Subscription& subscription : Subscriptions()) {
        if (subscription.channel)
            subscription.channel->RegisterEvent(this, std::bind_front(subscription.hook, this));
    }
}

void GameBehaviour::OnDisable() {
    // The flag is cleared even if the manager is gone, so the next enable can register with the
    // one live by then.
    if (!std::exchange(isRegistered, false) || !_gameManager) return;
    for (const Subscription& subscription : Subscriptions()) {
        if (subscription.channel) subscription.channel->UnregisterEvent(this);
    }
}

bool GameBehaviour::IsPlayingTheLevel() const {
    return _gameManager && _gameManager->IsPlayingTheLevel();
}

// Needs `_gameManager` to be set. The hooks are virtual, so calling one through its pointer runs
// the subclass's override.
std::array<GameBehaviour::Subscription, 6> GameBehaviour::Subscriptions() const {
    return {{
        {_gameManager->OnSceneLoadBeginEvent().get(), &GameBehaviour::OnSceneLoadBegin},
        {_gameManager->OnSceneLoadedEvent().get(), &GameBehaviour::OnSceneLoaded},
        {_gameManager->OnDataLoadedEvent().get(), &GameBehaviour::OnDataLoaded},
        {_gameManager->OnLevelStartedEvent().get(), &GameBehaviour::OnLevelStarted},
        {_gameManager->OnLevelCompleteEvent().get(), &GameBehaviour::OnLevelComplete},
        {_gameManager->OnLevelFailedEvent().get(), &GameBehaviour::OnLevelFailed},
    }};
}
