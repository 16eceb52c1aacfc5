/*
 * Polls the engine's pointer each frame and raises press, drag, hold and release events in that
 * order, so a single frame can raise several of them.
 */
#include "modules/input/input_system.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

InputSystem& InputSystem::Instance() {
    if (!_Instance) {
        engine::SceneObject& object = engine::CreateObject("InputSystem");
        engine::KeepAcrossScenes(object);
        _Instance = object.Add<InputSystem>();
    }
    return *_Instance;
}

void InputSystem::OnFrame() {
    constexpr int kFinger = 0;
    const glm::vec3 position(engine::input::PointerPosition(), 0.0f);
    if (engine::input::PointerWentDown()) {
        // Starting from the press point makes the first movement zero, so a new touch does not
        // report the jump from where the last one ended.
        _previousTouchPosition = position;
        OnTouchDownEvent.Raise(position, kFinger);
    }
    if (engine::input::IsPointerHeld()) {
        const glm::vec3 movement = position - std::exchange(_previousTouchPosition, position);
        if (glm::length(movement) >= engine::kTinyLength) OnDragEvent.Raise(movement, kFinger);
        OnTouchEvent.Raise(position, kFinger);
    }
    if (engine::input::PointerWentUp()) OnTouchUpEvent.Raise(position, kFinger);
}
