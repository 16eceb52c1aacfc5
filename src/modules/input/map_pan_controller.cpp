/*
 * Drags add to a velocity, and each late frame damps it, moves the pan position by it and writes
 * the result to the target. `Focus` sets the position but leaves the velocity alone, so a glide
 * carries on from the new place.
 */
#include "modules/input/map_pan_controller.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "modules/input/drag_reporter.h"
#include "modules/input/trigger_area_detector.h"

namespace {

constexpr glm::vec2 kReferenceScreen{900.0f, 1800.0f};
constexpr float kDampRate = 10.0f;  ///< Per second.

}  // namespace

void MapPanController::Focus(glm::vec2 position) {
    x = position.x;
    y = position.y;
    Apply();
}

void MapPanController::OnFirstFrame() {
    // On a screen 450 pixels wide the x factor is 2, so a drag of 10 pixels counts as 20.
    resMult = kReferenceScreen / engine::ScreenSize();
    dragReporter->onDrag_delta.Add(this, &MapPanController::OnDragged);
    velocity = {};
    forward = engine::Normalized(engine::Flattened(dragTarget->Forward()));
    right = engine::Normalized(engine::Flattened(dragTarget->Right()));
    og_height = dragTarget->LocalPosition().y;
    axesKnown = true;
}

void MapPanController::OnLateFrame() {
    // With a frame of 0.02 s the factor is 0.2, so a velocity of 10 drops to 8.
    velocity = engine::Lerp(velocity, glm::vec2(0.0f), engine::time::Delta() * kDampRate);
    x += engine::time::Delta() * velocity.x;
    y += engine::time::Delta() * velocity.y;
    Apply();
    onPanApplied.Raise();
}

void MapPanController::OnDragged(glm::vec2 delta) {
    if (!TriggerAreaDetector::pressedOn()) return;
    velocity = engine::ClampLength(velocity + delta * resMult * dragMult, maxSpeed);
}

void MapPanController::Apply() {
    x = engine::Clamp(x, -positionRange.x, positionRange.x);
    y = engine::Clamp(y, -positionRange.y, positionRange.y);
    // A `Focus` before the first frame only stores the clamped position, which a later call
    // applies once the axes are known.
    if (!axesKnown) return;
    pos = forward * y + right * x + engine::kUp * og_height;
    dragTarget->SetLocalPosition(pos);
}
