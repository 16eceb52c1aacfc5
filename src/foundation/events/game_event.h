#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

/// Base of every component that registers on a `GameEvent`.
class GameEventListener : public engine::Component {
protected:
    GameEventListener() = default;
};

/// A shared data asset that stands for one signal of the game, so that whoever raises it need not know who
/// listens. Each listener has at most one response, which goes when the listener is destroyed.
class GameEvent {
public:
    using Response = std::function<void()>;

    class GameEventResponse {
    public:
        GameEventResponse(engine::Ref<GameEventListener> gameEventListener, Response gameEventResponse)
            : listener(gameEventListener), response(std::move(gameEventResponse)) {}

        engine::Ref<GameEventListener> GameEventListenerReference() const { return listener; }
        const Response& GameEventResponseReference() const { return response; }
        bool IsSameGameEventListener(engine::Ref<GameEventListener> gameEventListener) const {
            return listener == gameEventListener;
        }

    private:
        engine::Ref<GameEventListener> listener;
        Response response;
    };

    std::string name;

    explicit GameEvent(std::string name) : name(std::move(name)) {}

    /// A listener that is registered already keeps its first response.
    void RegisterEvent(engine::Ref<GameEventListener> gameEventListener, Response gameEventResponse);
    void UnregisterEvent(engine::Ref<GameEventListener> gameEventListener);

    /// Calls the responses present now, from the last registered to the first, except those unregistered
    /// meanwhile. What one throws is logged.
    void Raise();

private:
    using Entry = std::shared_ptr<const GameEventResponse>;

    bool IsRegistered(const Entry& entry) const;

    std::vector<Entry> _listOfGameEventResponse;
    std::unordered_map<engine::Ref<GameEventListener>, Entry> _trackerForGameEventListener;
};
