#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"

namespace engine {

struct InputEvent {
    enum class Type {
        PointerMove,
        PointerDown,
        PointerUp,
        KeyDown,
        KeyUp,
        Text,
        FocusGained,
        FocusLost,
        Quit
    };

    Type type;
    glm::vec2 position;  ///< Of a pointer event: logical pixels from the bottom left.
    Key key{};
    std::string text;  ///< Of a text event; see `input::TypedText`.
};

/// Where the engine gets its input from.
class InputSource {
public:
    virtual ~InputSource() = default;

    /// What has happened since the last call, oldest first.
    virtual std::vector<InputEvent> Poll() = 0;
};

/// Input made by a test or a tool. The engine sees it in its next frame.
class ScriptedInput final : public InputSource {
public:
    void Press(glm::vec2 at) { Send({InputEvent::Type::PointerDown, pointer = at}); }
    void MoveTo(glm::vec2 to) { Send({InputEvent::Type::PointerMove, pointer = to}); }
    void Release() { Send({InputEvent::Type::PointerUp, pointer}); }
    void Type(std::string text) { Send({.type = InputEvent::Type::Text, .text = std::move(text)}); }
    void Send(InputEvent event) { events.push_back(event); }

    glm::vec2 Position() const { return pointer; }

    std::vector<InputEvent> Poll() override { return std::exchange(events, {}); }

private:
    std::vector<InputEvent> events;
    glm::vec2 pointer;
};

}  // namespace engine
