/*
 * Turns touch events into one steering value. The touch-down point becomes the centre, drags
 * record the sideways movement, and each touch event moves the value towards the finger's offset
 * from that centre. A release returns everything but the centre to zero.
 */
#include "game/race/alternatives/car_input_controller.h"

#include "engine/core/format.h"
#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "modules/input/input_system.h"

void CarInputController::OnEnable() {
    GameBehaviour::OnEnable();
    source = InputSystem::Instance();
    source->OnTouchDownEvent.Add(this, &CarInputController::OnTouchDown);
    source->OnDragEvent.Add(this, &CarInputController::OnDrag);
    source->OnTouchEvent.Add(this, &CarInputController::OnTouch);
    source->OnTouchUpEvent.Add(this, &CarInputController::OnTouchUp);
}

void CarInputController::OnDisable() {
    GameBehaviour::OnDisable();
    // Without a source nothing was subscribed, or it is already gone.
    if (!source) return;
    source->OnTouchDownEvent.Remove(this, &CarInputController::OnTouchDown);
    source->OnDragEvent.Remove(this, &CarInputController::OnDrag);
    source->OnTouchEvent.Remove(this, &CarInputController::OnTouch);
    source->OnTouchUpEvent.Remove(this, &CarInputController::OnTouchUp);
}

void CarInputController::OnTouch(glm::vec3 position, int) {
    const glm::vec3 offset = engine::ClampLength(position - touchDownPosition, _touchJoystickRadius);
    // With a radius of 192 and a multiplier of 1, a finger 96 pixels to the right aims at 0.5.
    const float target = offset.x / _touchJoystickRadius * _horizontalMultiplier;
    // A last movement of 10 pixels at a response of 0.5 allows a change of 5 a second, or 0.1 in
    // 0.02 seconds. The sign is dropped because the target gives the direction.
    const float step = std::abs(engine::time::Delta() * _dragValueX * _touchInputResponse);
    _horizontal = engine::MoveTowards(_horizontal, target, step);
}

void CarInputController::OnTouchUp(glm::vec3, int) {
    _horizontal = _dragValueX = _dragMaxValueX = _targetedDragValueX = _cumalitiveDragValueX = 0.0f;
    _minValue = _maxValue = 0.0f;
}

void CarInputControllerDebug::OnFrame() {
    if (!CarInputController::Instance) return;
    const CarInputController& now = *CarInputController::Instance;
    text->text = engine::Format(
        "Horizontal = {0}\n_dragValueX = {1}\n_dragMaxValueX = {2}\n_targetedDragValueX = {3}\n"
        "_cumalitiveDragValueX = {4}\n_minValue = {5}\n_maxValue = {6}\n",
        now._horizontal, now._dragValueX, now._dragMaxValueX, now._targetedDragValueX,
        now._cumalitiveDragValueX, now._minValue, now._maxValue);
}
