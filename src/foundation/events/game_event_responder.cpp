/*
 * Ties registration to the enabled state, so `_gameEvent` must stay the same between `OnEnable`
 * and `OnDisable` for the two to match.
 */
#include "foundation/events/game_event_responder.h"

void GameEventResponder::OnEnable() {
    if (_gameEvent) _gameEvent->RegisterEvent(this, [this] { OnGameEventInvoked(); });
}

void GameEventResponder::OnDisable() {
    if (_gameEvent) _gameEvent->UnregisterEvent(this);
}

void GameEventResponder::OnGameEventInvoked() {
    _onGameEventInvoked.Raise();
    OnGameEventInvokedCallback();
}
