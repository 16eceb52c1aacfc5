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
    pan = glm::clamp(position, -positionRange, positionRange);
    if (!axesKnown) return;
    dragTarget->SetLocalPosition(forward * pan.y + right * pan.x + engine::kUp * og_height);
}

void MapPanController::OnFirstFrame() {
    dragReporter->onDrag_delta.Add(this, &MapPanController::OnDragged);
    forward = engine::Normalized(engine::Flattened(dragTarget->Forward()));
    right = engine::Normalized(engine::Flattened(dragTarget->Right()));
    og_height = dragTarget->LocalPosition().y;
    axesKnown = true;
}

void MapPanController::OnLateFrame() {
    velocity = engine::Lerp(velocity, glm::vec2(0.0f), engine::time::Delta() * kDampRate);
    Focus(pan + velocity * engine::time::Delta());
    onPanApplied.Raise();
}

void MapPanController::OnDragged(glm::vec2 delta) {
    if (!TriggerAreaDetector::pressedOn()) return;
    const glm::vec2 resMult = kReferenceScreen / engine::ScreenSize();
    velocity = engine::ClampLength(velocity + delta * resMult * dragMult, maxSpeed);
}
