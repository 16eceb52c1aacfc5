/*
 * Turns queued events into one steady state per frame. `BeginFrame` clears what belonged to the
 * last frame and feeds events to `Apply`; the functions in `input` read the result, and the
 * pointer functions for game code hide presses that the interface has reserved.
 */
#include "engine/input/input.h"

#include "engine/internal/runtime.h"

namespace engine {

using Type = InputEvent::Type;

void InputState::BeginFrame() {
    lastPosition = position;
    wentDown = wentUp = false;
    keysWentDown.clear();
    typedText.clear();
    focusChange.reset();

    // A press, a release or a focus change ends the frame's share, and the rest waits. Down, Up
    // and Move queued together are seen in three successive frames.
    while (!waiting.empty() && !wentDown && !wentUp && !focusChange) {
        const InputEvent event = waiting.front();
        // Whatever was being dragged is let go a frame before the game loses the pointer.
        if (held && (event.type == Type::FocusLost || event.type == Type::Quit)) {
            // The event itself stays queued. This release ends the loop, and the next frame finds
            // nothing held and applies the event.
            Apply({Type::PointerUp, position});
        } else {
            waiting.pop_front();
            Apply(event);
        }
    }
}

void InputState::Apply(const InputEvent& event) {
    switch (event.type) {
        case Type::PointerMove: position = event.position; break;
        case Type::PointerDown:
            position = event.position;
            // A second press without a release between is not a new one, and leaves the
            // reservation as it was.
            wentDown = !std::exchange(held, true);
            // Decided once per press, so a holder that comes or goes during a drag does not change
            // who sees its release.
            if (wentDown) pressIsReserved = bool(reservedBy);
            break;
        case Type::PointerUp:
            position = event.position;
            wentUp = std::exchange(held, false);
            break;
        case Type::KeyDown:
            // A repeated key-down for a held key fails to insert, so it does not count as another
            // press.
            if (keysHeld.insert(event.key).second) keysWentDown.insert(event.key);
            break;
        case Type::KeyUp: keysHeld.erase(event.key); break;
        case Type::Text: typedText += event.text; break;
        case Type::FocusGained: focusChange = true; break;
        case Type::FocusLost:
            focusChange = false;
            // A key still listed here would have its next press ignored if its release was never
            // reported.
            keysHeld.clear();
            break;
        case Type::Quit:
            quit = true;
            waiting.clear();
            break;
    }
}

namespace input {
namespace {

const InputState& State() {
    return Runtime::Current().input;
}

bool KeysReachTheGame() {
    // While text is being received, typed letters do not set off development aids.
    return Runtime::Current().settings.devKeys && !State().textReceiver;
}

}  // namespace

glm::vec2 PointerPosition() {
    return State().position;
}

bool IsPointerHeld() {
    return State().held && !State().pressIsReserved;
}

bool PointerWentDown() {
    return State().wentDown && !State().pressIsReserved;
}

bool PointerWentUp() {
    return State().wentUp && !State().pressIsReserved;
}

std::optional<Touch> PrimaryTouch() {
    return State().pressIsReserved ? std::nullopt : InterfaceTouch();
}

void ReserveForInterface(Ref<Referable> holder) {
    Runtime::Current().input.reservedBy = holder;
}

std::optional<Touch> InterfaceTouch() {
    const InputState& state = State();
    const glm::vec2 delta = state.position - state.lastPosition;
    // Checked before `held`, which is also true in this frame. The delta is left zero so that the
    // jump to the place of the press is not taken for a drag.
    if (state.wentDown) return Touch{TouchPhase::Began, state.position, {}};
    if (state.wentUp) return Touch{TouchPhase::Ended, state.position, delta};
    if (!state.held) return std::nullopt;
    return Touch{delta == glm::vec2() ? TouchPhase::Stationary : TouchPhase::Moved, state.position, delta};
}

bool KeyWentDown(Key key) {
    return KeysReachTheGame() && State().keysWentDown.contains(key);
}

Ref<Referable> TextReceiver() {
    return State().textReceiver;
}

void SetTextReceiver(Ref<Referable> receiver) {
    Runtime::Current().input.textReceiver = receiver;
}

std::string_view TypedText() {
    return State().typedText;
}

}  // namespace input
}  // namespace engine
