#pragma once

#include <array>

#include "foundation/events/game_event.h"

namespace Shared {
class GameManager;
}

/// The base of components that follow the game's events. While enabled, its hooks are on the channels of
/// `Shared::GameManager`; the one enabled last is called first. An override of `OnEnable` or `OnDisable`
/// calls this class's first.
class GameBehaviour : public GameEventListener {
public:
    bool IsRegistered() const { return isRegistered; }

protected:
    GameBehaviour() = default;

    /// Without a manager it logs an error and stays unregistered.
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnSceneLoadBegin() {}
    virtual void OnSceneLoaded() {}
    virtual void OnDataLoaded() {}
    // The manager's `IsPlayingTheLevel` changes only after these have run on every component.
    virtual void OnLevelStarted() {}
    virtual void OnLevelComplete() {}
    virtual void OnLevelFailed() {}

    /// False as well when there is no manager.
    bool IsPlayingTheLevel() const;

    engine::Ref<Shared::GameManager> _gameManager;  ///< The one that was live when this was last enabled.

private:
    struct Subscription {
        GameEvent* channel;
        void (GameBehaviour::*hook)();
    };

    std::array<Subscription, 6> Subscriptions() const;

    bool isRegistered = false;
};
