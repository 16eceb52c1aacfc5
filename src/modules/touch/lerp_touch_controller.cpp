/*
 * Steps one value for each screen axis in the direction the finger moves, and passes it to that
 * axis's waypoint controllers. Set-up fixes how many controllers are driven and centres both
 * values; it runs at the first frame and again on request. Each held frame updates the values and
 * then calls Drive, which snapping uses too, at full speed. Disabling also ends the touch control
 * that the waypoint controllers have of their own.
 */
#include "modules/touch/lerp_touch_controller.h"

namespace {

// Only the sign of the movement counts. At a speed of 0.01, a finger going right takes 0.5 to
// 0.51, whether it moved by 1 pixel or by 100; a resting finger changes nothing.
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
    if (recalculateValues) SetUp();
    if (recalculateWaypoints) {
        // Each controller measures its path again, returns to its initial value and, if it uses
        // touch control, registers its own handlers.
        for (const auto& controller : AllControllers()) controller->EnableMovement(/*recalculate=*/true);
    }
    m_IsLerpTouchControllerRunning = true;
}

void LerpTouchController::DisableLerpTouchController() {
    // Reading and clearing the flag in one step means that a second call does not unregister
    // again.
    if (std::exchange(m_IsGlobalTouchControllerAdded, false)) RemoveGlobalTouchController();
    m_IsLerpTouchControllerRunning = false;
    for (const auto& controller : AllControllers()) controller->DisableMovement();
}

void LerpTouchController::ResetLerpValue(float point) {
    // NaN fails both comparisons and so ends in the error branch, with the values untouched.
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
    // ResetScrollSpeed relies on these copies, which are 0 until this has run.
    m_InitialScrollSpeedOnHorizontal = scrollSpeedOnHorizontal;
    m_InitialScrollSpeedOnVertical = scrollSpeedOnVertical;
}

void LerpTouchController::SetUp() {
    m_NumberOfLerpEventControllerAtHorizontal = int(lerpEventControllerForHorizontal.size());
    m_NumberOfLerpEventControllerAtVertical = int(lerpEventControllerForVertical.size());
    ResetLerpValue(kMiddle);
}

GlobalTouchController::Handlers LerpTouchController::TouchHandlers() {
    // Register and Unregister both take their handlers from here, so that what is removed matches
    // what was added.
    return {.down = {this, &LerpTouchController::OnTouchDown},
            .held = {this, &LerpTouchController::OnTouch},
            .up = {this, &LerpTouchController::OnTouchUp}};
}

void LerpTouchController::OnTouchDown(glm::vec3 position, int /*index*/) {
    // Without this, the first held frame would measure its movement from where the previous touch
    // left off.
    m_TouchDownPosition = m_PreviousTouchPosition = position;
}

void LerpTouchController::OnTouch(glm::vec3 position, int /*index*/) {
    m_TouchPosition = position;
    const glm::vec3 movement = position - std::exchange(m_PreviousTouchPosition, position);
    m_LerpValueOnHorizontal = Scrolled(m_LerpValueOnHorizontal, movement.x, scrollSpeedOnHorizontal);
    m_LerpValueOnVertical = Scrolled(m_LerpValueOnVertical, movement.y, scrollSpeedOnVertical);
    // This runs even while the finger rests: each request covers only part of the way, so the
    // controllers need the repeats to catch up with the values.
    Drive(LerpWaypointController::kOwnSpeed);
}

engine::Refs<LerpWaypointController> LerpTouchController::AllControllers() const {
    engine::Refs<LerpWaypointController> all = lerpEventControllerForHorizontal;
    all.insert(all.end(), lerpEventControllerForVertical.begin(), lerpEventControllerForVertical.end());
    return all;
}

void LerpTouchController::OnTouchUp(glm::vec3 position, int /*index*/) {
    m_TouchUpPosition = position;
}

void LerpTouchController::Drive(float speed) const {
    // An array that has shrunk since set-up is driven as far as it goes.
    const auto drive = [speed](const engine::Refs<LerpWaypointController>& controllers, int count,
                               float value) {
        // With a count of 3, an array that has grown to 5 still has only its first 3 driven, and
        // one cut to 2 has both.
        const auto end = controllers.begin() + std::min<std::ptrdiff_t>(count, std::ssize(controllers));
        for (auto it = controllers.begin(); it != end; ++it) (*it)->LerpThroughPositions(value, speed);
    };
    drive(lerpEventControllerForHorizontal, m_NumberOfLerpEventControllerAtHorizontal,
          m_LerpValueOnHorizontal);
    drive(lerpEventControllerForVertical, m_NumberOfLerpEventControllerAtVertical, m_LerpValueOnVertical);
}
