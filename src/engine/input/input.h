#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace engine {

/// The keys that development aids listen to. Letters and digits are their upper-case characters.
enum class Key : char { Insert = 1, Space = ' ', J = 'J', P = 'P' };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;  ///< Movement since the last frame.
};

/// The primary pointer, mouse or finger, in logical pixels from the bottom left. Its state is the same all
/// through a frame, physics steps included. It goes down or up at most once a frame, at the place where
/// that happened: a quicker click is spread over two frames.
namespace input {

glm::vec2 PointerPosition();
bool IsPointerHeld();
bool PointerWentDown();
bool PointerWentUp();

/// The pointer as a touch, from the frame in which it goes down to the one in which it goes up.
std::optional<Touch> PrimaryTouch();

/// For as long as `holder` lives, each new press is kept from the functions above, up to its release.
void ReserveForInterface(Ref<Referable> holder);
/// Like `PrimaryTouch`, but it sees reserved presses too.
std::optional<Touch> InterfaceTouch();

/// Always false unless the engine was made with `devKeys`.
bool KeyWentDown(Key key);

/// The keyboard gives text only while something is there to receive it.
Ref<Referable> TextReceiver();
void SetTextReceiver(Ref<Referable> receiver);
/// What was typed for this frame, in UTF-8, with '\b' for Backspace and '\n' for Enter.
std::string_view TypedText();

}  // namespace input
}  // namespace engine
