#pragma once

#include <deque>
#include <optional>
#include <set>

#include "engine/input/input_source.h"

namespace engine {

/// Turns the stream of input events into the state that one frame sees.
class InputState {
public:
    void Queue(const InputEvent& event) { waiting.push_back(event); }
    /// Applies the waiting events, up to and including the first that presses or releases the pointer.
    void BeginFrame();

    glm::vec2 position;
    glm::vec2 lastPosition;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    Ref<Referable> reservedBy;
    bool pressIsReserved = false;
    std::set<Key> keysHeld;
    std::set<Key> keysWentDown;
    Ref<Referable> textReceiver;
    std::string typedText;

    std::optional<bool> focusChange;  ///< Set in a frame in which the focus came or went.
    bool quit = false;

private:
    void Apply(const InputEvent& event);

    std::deque<InputEvent> waiting;
};

}  // namespace engine
