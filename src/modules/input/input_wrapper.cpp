/*
 * Forwards pointer queries to one shared source, which is made on first need if none has been set.
 * The shorthands for button 0 go through the numbered queries, so they follow a swapped source
 * too.
 */
#include "modules/input/input_wrapper.h"

#include "engine/core/static.h"
#include "engine/input/input.h"

namespace {

engine::Static<std::shared_ptr<IInputCore>> source;

// The check runs at each query, so after a null `SetCore` the next one makes a new
// `Input_DefaultMouse`. Callers use the reference at once, since `SetCore` may drop the object
// behind it.
const IInputCore& Core() {
    if (!*source) *source = std::make_shared<Input_DefaultMouse>();
    return **source;
}

}  // namespace

// An index other than 0 reads as not pressed, rather than as an error.
bool Input_DefaultMouse::IsDown(int index) const {
    return index == 0 && engine::input::PointerWentDown();
}

bool Input_DefaultMouse::IsActive(int index) const {
    return index == 0 && engine::input::IsPointerHeld();
}

bool Input_DefaultMouse::IsUp(int index) const {
    return index == 0 && engine::input::PointerWentUp();
}

glm::vec2 Input_DefaultMouse::Position() const {
    return engine::input::PointerPosition();
}

namespace InputWrapper {

void SetCore(std::shared_ptr<IInputCore> icore) {
    *source = std::move(icore);
}

bool GetMouseButtonDown(int index) {
    return Core().IsDown(index);
}

bool GetMouseButton(int index) {
    return Core().IsActive(index);
}

bool GetMouseButtonUp(int index) {
    return Core().IsUp(index);
}

glm::vec2 Position() {
    return Core().Position();
}

bool IsDown() {
    return GetMouseButtonDown(0);
}

bool IsActive() {
    return GetMouseButton(0);
}

bool IsUp() {
    return GetMouseButtonUp(0);
}

}  // namespace InputWrapper
