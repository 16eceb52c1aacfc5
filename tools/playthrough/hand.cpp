/*
 * Turns gestures into scripted pointer input and runs the game's frames as it goes, since time
 * passes only through `Step`. Every press, move and release is followed by at least one frame, so
 * the game sees each state before the next replaces it.
 */
#include "playthrough/hand.h"

#include <fmt/format.h>

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace playthrough {
namespace {

constexpr int kFrameRate = 60;
constexpr int kPatienceFrames = 10 * kFrameRate;
constexpr int kDragFrames = 12;

}  // namespace

void Hand::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) runFrame();
}

void Hand::Wait(float seconds) {
    Step(engine::RoundToInt(seconds * kFrameRate));
}

void Hand::WaitFor(std::string_view awaited, const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        // The condition is tested before the first frame and after each one, the 600th included,
        // before this gives up.
        if (frame == kPatienceFrames) throw Stuck(fmt::format("waited in vain for {}", awaited));
        Step();
    }
}

void Hand::Press(glm::vec2 at) {
    input.Press(at);
    Step();
}

void Hand::MoveTo(glm::vec2 to, int frames) {
    const glm::vec2 from = Position();
    for (int frame = 1; frame <= frames; ++frame) {
        // The count starts at 1, so the last step lands on `to` itself.
        input.MoveTo(engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void Hand::Release() {
    input.Release();
    Step();
}

void Hand::Tap(glm::vec2 at) {
    Press(at);
    Release();
}

void Hand::Tap(engine::SceneObject& widget) {
    WaitFor(fmt::format("'{}' to take a press", widget.name), [&] { return engine::CanBePressed(widget); });
    Tap(CentreOf(widget));
}

void Hand::Drag(glm::vec2 from, glm::vec2 to) {
    Press(from);
    MoveTo(to, kDragFrames);
    Step();
    Release();
}

glm::vec2 CentreOf(engine::SceneObject& widget) {
    return engine::Widget::Of(widget).ScreenCentre();
}

}  // namespace playthrough
