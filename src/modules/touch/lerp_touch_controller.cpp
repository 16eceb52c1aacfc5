#include "modules/touch/lerp_touch_controller.h"

namespace {

float Scrolled(float value, float fingerMovement, float speed) {
    if (fingerMovement == 0.0f) return value;
    return engine::MoveTowards(value, fingerMovement > 0.0f ? 1.0f : 0.0f, speed);
}

}  // namespace

void LerpTouchController::EnableLerpTouchController(bool listenToTouches, bool recalculateValues,
                                                    bool recalculateWaypoints) {
    if (listenToTouches) {
        AddGlobalTouchController();
        m_IsGlobalTouchControllerAdded = true;
    }
    if (recalculateValues) ResetLerpValue(kMiddle);
    if (!recalculateWaypoints) return;
    for (const auto& controller : AllControllers()) controller->EnableMovement(/*recalculate=*/true);
}

void LerpTouchController::DisableLerpTouchController() {
    if (std::exchange(m_IsGlobalTouchControllerAdded, false)) RemoveGlobalTouchController();
    for (const auto& controller : AllControllers()) controller->DisableMovement();
}

void LerpTouchController::ResetLerpValue(float point) {
    if (point >= 0.0f && point <= 1.0f) {
        m_LerpValueOnHorizontal = m_LerpValueOnVertical = point;
    } else {
        engine::log::Error("Invalid Request of lerp point");
    }
}

void LerpTouchController::ResetScrollSpeed() {
    scrollSpeedOnHorizontal = m_InitialScrollSpeedOnHorizontal;
    scrollSpeedOnVertical = m_InitialScrollSpeedOnVertical;
}

void LerpTouchController::OnCreate() {
    m_InitialScrollSpeedOnHorizontal = scrollSpeedOnHorizontal;
    m_InitialScrollSpeedOnVertical = scrollSpeedOnVertical;
}

GlobalTouchController::Handlers LerpTouchController::TouchHandlers() {
    return {.down = {this, &LerpTouchController::OnTouchDown}, .held = {this, &LerpTouchController::OnTouch}};
}

void LerpTouchController::OnTouchDown(glm::vec3 position, int /*index*/) {
    m_PreviousTouchPosition = position;
}

void LerpTouchController::OnTouch(glm::vec3 position, int /*index*/) {
    const glm::vec3 movement = position - std::exchange(m_PreviousTouchPosition, position);
    m_LerpValueOnHorizontal = Scrolled(m_LerpValueOnHorizontal, movement.x, scrollSpeedOnHorizontal);
    m_LerpValueOnVertical = Scrolled(m_LerpValueOnVertical, movement.y, scrollSpeedOnVertical);
    Drive(LerpWaypointController::kOwnSpeed);
}

engine::Refs<LerpWaypointController> LerpTouchController::AllControllers() const {
    engine::Refs<LerpWaypointController> all = lerpEventControllerForHorizontal;
    all.insert(all.end(), lerpEventControllerForVertical.begin(), lerpEventControllerForVertical.end());
    return all;
}

void LerpTouchController::Drive(float speed) const {
    for (const auto& controller : lerpEventControllerForHorizontal) {
        controller->LerpThroughPositions(m_LerpValueOnHorizontal, speed);
    }
    for (const auto& controller : lerpEventControllerForVertical) {
        controller->LerpThroughPositions(m_LerpValueOnVertical, speed);
    }
}
