#include "foundation/input/input_handler.h"

#include "engine/core/application.h"
#include "engine/core/static.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace {

engine::Static<glm::vec2> deltaPosition;

}  // namespace

glm::vec2 InputHandler::DeltaPosition() {
    return *deltaPosition;
}

void InputHandler::OnFirstFrame() {
    screenFactor = inputSensitivity / engine::ScreenSize().x;
}

void InputHandler::OnFrame() {
    inputPosition = engine::input::PointerPosition();
    if (engine::input::PointerWentDown() && !isDragging) {
        prevInputPosition = inputPosition;
        isDragging = true;
    }
    if (engine::input::PointerWentUp()) isDragging = false;
    if (isDragging) *deltaPosition = (inputPosition - prevInputPosition) * screenFactor;
    prevInputPosition = inputPosition;
}

bool InputExtension::IsPointerOverUI() {
    return engine::IsPointerOverInterface();
}
