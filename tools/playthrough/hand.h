#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/input/input_source.h"
#include "engine/scene/scene_object.h"

namespace playthrough {

/// The game offers no way on.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// All that a player can do to the game: touch it, and let time pass. Each gesture runs the frames that it
/// takes. Positions are logical screen pixels.
class Hand {
public:
    /// `runFrame` runs one frame of a sixtieth of a second.
    Hand(engine::ScriptedInput& input, std::function<void()> runFrame)
        : input(input), runFrame(std::move(runFrame)) {}

    glm::vec2 Position() const { return input.Position(); }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Throws `Stuck` if what is `awaited` has not come about in ten seconds.
    void WaitFor(std::string_view awaited, const std::function<bool()>& condition);

    void Press(glm::vec2 at);
    void MoveTo(glm::vec2 to, int frames = 1);
    void Release();
    void Tap(glm::vec2 at);
    /// Waits until the widget can be pressed, and taps its centre.
    void Tap(engine::SceneObject& widget);
    void Drag(glm::vec2 from, glm::vec2 to);

private:
    engine::ScriptedInput& input;
    std::function<void()> runFrame;
};

glm::vec2 CentreOf(engine::SceneObject& widget);

}  // namespace playthrough
