/*
 * Keeps one flag for all detectors, which their pointer events set and clear and `pressedOn`
 * reads.
 */
#include "modules/input/trigger_area_detector.h"

#include "engine/core/static.h"
#include "modules/input/input_wrapper.h"

namespace {

engine::Static<bool> pressed;

}  // namespace

bool TriggerAreaDetector::pressedOn() {
    return *pressed;
}

void TriggerAreaDetector::OnPointerExit(const engine::PointerEvent&) {
    *pressed = false;
}

void TriggerAreaDetector::OnPointerDown(const engine::PointerEvent&) {
    *pressed = true;
}

void TriggerAreaDetector::OnPointerUp(const engine::PointerEvent&) {
    *pressed = false;
}

void TriggerAreaDetector::OnPointerEnter(const engine::PointerEvent&) {
    // A pointer that merely hovers onto the area is not a press, so entering sets the flag only
    // while button 0 is held.
    if (InputWrapper::IsActive()) *pressed = true;
}

void TriggerAreaDetector::OnCreate() {
    *pressed = false;
}

void TriggerAreaDetector::OnDisable() {
    *pressed = false;
}
