/*
 * Holds the responses twice: a list gives the order for raising, and a map by listener finds
 * duplicates and tells what is still registered. Registering and unregistering must change both
 * together.
 */
#include "foundation/events/game_event.h"

#include "engine/core/log.h"

void GameEvent::RegisterEvent(engine::Ref<GameEventListener> gameEventListener, Response gameEventResponse) {
    if (_trackerForGameEventListener.contains(gameEventListener)) return;
    const Entry entry = std::make_shared<GameEventResponse>(gameEventListener, std::move(gameEventResponse));
    _listOfGameEventResponse.push_back(entry);
    _trackerForGameEventListener[gameEventListener] = entry;
}

void GameEvent::UnregisterEvent(engine::Ref<GameEventListener> gameEventListener) {
    if (const auto tracked = _trackerForGameEventListener.extract(gameEventListener)) {
        std::erase(_listOfGameEventResponse, tracked.mapped());
    }
}

void GameEvent::Raise() {
    engine::log::Info("GameEvent : {0}", name);
    // A copy, so that a response may register or unregister while the loop runs. Its shared
    // pointers also keep a response alive that unregisters itself.
    const std::vector<Entry> lastToFirst(_listOfGameEventResponse.rbegin(), _listOfGameEventResponse.rend());
    for (const Entry& entry : lastToFirst) {
        if (!entry->GameEventListenerReference()) UnregisterEvent(entry->GameEventListenerReference());
        const Response& response = entry->GameEventResponseReference();
        if (response && IsRegistered(entry)) engine::log::Guard(name, response);
    }
}

bool GameEvent::IsRegistered(const Entry& entry) const {
    const auto tracked = _trackerForGameEventListener.find(entry->GameEventListenerReference());
    // Comparing entries, not just listeners, skips the old response of a listener that left and
    // registered anew during the raise.
    return tracked != _trackerForGameEventListener.end() && tracked->second == entry;
}
