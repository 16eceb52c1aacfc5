/*
 * Turns a touch into a cursor position offset from the finger, and times how long the touch is
 * held. While input is enabled, each frame updates the hold timer and, during a touch, moves this
 * object toward the finger and publishes the cursor's tip in pixels. Both conversions rely on the
 * scale and centre that `OnFirstFrame` works out, so they give meaningful results only after it
 * has run.
 */
#include "modules/input/action_pointer.h"

#include <limits>

#include "engine/core/application.h"
#include "engine/core/debug_break.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "foundation/extensions/behaviour_extender.h"
#include "modules/input/input_wrapper.h"
#include "modules/input/trigger_area_detector.h"

namespace {

constexpr float kIndicatorSeconds = 1.0f;

}  // namespace

void TouchPointToActionPointConverter::SetInputEnabled(bool enabled) {
    // The two flags are opposites, so when they differ the input is already in the requested
    // state. The event is thus raised on real changes only.
    if (enabled != Instance->inputDisabled) return;
    Instance->inputDisabled = !enabled;
    Instance->onInputStateChanged.Raise(enabled);
}

// Scales pixels to canvas units, then moves the origin from the corner to the centre. On a 1080 by
// 1920 screen with a reference height of 960, the factor is 0.5 and half the screen is (270, 480),
// so pixel (1080, 1920) becomes (270, 480).
glm::vec2 TouchPointToActionPointConverter::ConvertMouseSpaceToUISpace(glm::vec2 v) const {
    return v * reverseScaleFactor - canvasCentreDifference;
}

// The exact inverse, with the steps in reverse order; a change to one needs the same change in the
// other.
glm::vec2 TouchPointToActionPointConverter::ConvertUISpaceToMouseSpace(glm::vec2 v) const {
    return (v + canvasCentreDifference) / reverseScaleFactor;
}

void TouchPointToActionPointConverter::OnCreate() {
    Instance = this;
    *isPressed = false;
}

void TouchPointToActionPointConverter::OnFirstFrame() {
    rectTrans = engine::Widget::Of(Owner());
    const glm::vec2 screen = engine::ScreenSize();
    const auto canvScaler = BehaviourExtender::GetHigherComponent<engine::CanvasScaler>(*this);
    const float canvasHeight = canvScaler->referenceResolution.y;
    // The scale comes from the heights alone, and the width follows from the screen's shape.
    reverseScaleFactor = canvasHeight / screen.y;
    canvasCentreDifference = screen * reverseScaleFactor * 0.5f;

    // A reference height of 960 and the default ratio of 0.18 put the cursor 172.8 units above the
    // finger.
    scaledExtraOffsetForCuttingEdge = {0.0f, canvasHeight * offsetToHeightRatio};
    pointer->SetAnchoredPosition(scaledExtraOffsetForCuttingEdge);
    pointer->Owner().SetActive(false);
    *targetMousePos = initialMousePosition * screen;
}

void TouchPointToActionPointConverter::OnFrame() {
    const bool newPress = TriggerAreaDetector::pressedOn() && InputWrapper::IsDown();
    const bool anyInputThisFrame = newPress || (TriggerAreaDetector::pressedOn() && InputWrapper::IsActive());
    // Set before the early return, so that disabling input also hides a cursor that is showing.
    pointer->Owner().SetActive(anyInputThisFrame && !inputDisabled);
    if (inputDisabled) return;

    TimeHold(anyInputThisFrame);
    // A new press jumps to the finger, however far it is from the last one. A held finger is
    // followed at the limited speed.
    if (anyInputThisFrame) Follow(newPress ? std::numeric_limits<float>::max() : maxSpeedLimit);
    if (engine::input::KeyWentDown(engine::Key::P)) engine::DebugBreak();
}

void TouchPointToActionPointConverter::TimeHold(bool holding) {
    inputTimer = holding ? inputTimer + engine::time::Delta() : 0.0f;
    *isPressed = inputTimer > activationDelay;
    // The indicator shows during the first second of a hold. With the default delay, 0.25 s fills
    // it by half and it is full from 0.5 s on. The test for a running timer also avoids 0 / 0 when
    // the delay is zero.
    const bool visible = inputTimer > 0.0f && inputTimer <= kIndicatorSeconds;
    const float progress = inputTimer > 0.0f ? engine::Clamp01(inputTimer / activationDelay) : 0.0f;
    onInputIndicatorProgressChange.Raise(visible, progress);
}

void TouchPointToActionPointConverter::Follow(float maxSpeed) {
    const glm::vec2 targetPos = ConvertMouseSpaceToUISpace(InputWrapper::Position());
    const float step = maxSpeed * engine::time::Delta();
    // This object sits at the finger and the cursor is its child, so the tip is the sum of both
    // positions.
    rectTrans->SetAnchoredPosition(engine::MoveTowards(rectTrans->AnchoredPosition(), targetPos, step));
    *targetMousePos = ConvertUISpaceToMouseSpace(rectTrans->AnchoredPosition() + pointer->AnchoredPosition());
}
