#pragma once

#include <memory>

#include "engine/core/event.h"
#include "foundation/events/game_event.h"

/// Listens to one channel while it is enabled.
class GameEventResponder : public GameEventListener {
public:
    std::shared_ptr<GameEvent> _gameEvent;
    engine::BindableEvent<> _onGameEventInvoked;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// After `_onGameEventInvoked`.
    virtual void OnGameEventInvokedCallback() = 0;

private:
    void OnGameEventInvoked();
};

/// Lets a scene connect a channel to bound actions without a class of its own.
class GenericGameEventResponder final : public GameEventResponder {
protected:
    void OnGameEventInvokedCallback() override {}
};
