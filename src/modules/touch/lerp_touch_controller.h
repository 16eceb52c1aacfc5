#pragma once

#include "modules/touch/lerp_waypoint_controller.h"

/// Turns the finger's movement across and up the screen into two values from 0 to 1, and has waypoint
/// controllers follow them.
class LerpTouchController final : public engine::Component {
public:
    // What a frame of movement adds to or takes from a value, however far the finger went.
    float scrollSpeedOnHorizontal = 0.01f;
    float scrollSpeedOnVertical = 0.01f;
    engine::Refs<LerpWaypointController> lerpEventControllerForHorizontal;
    engine::Refs<LerpWaypointController> lerpEventControllerForVertical;

    /// `recalculateValues` puts both values back in the middle; `recalculateWaypoints` sets every waypoint
    /// controller up afresh and enables its movement.
    void EnableLerpTouchController(bool listenToTouches, bool recalculateValues, bool recalculateWaypoints);
    void DisableLerpTouchController();
    void AddGlobalTouchController() { GlobalTouchController::Register(TouchHandlers()); }
    void RemoveGlobalTouchController() { GlobalTouchController::Unregister(TouchHandlers()); }

    void SnapToLerpPoint() const { Drive(/*speed=*/1.0f); }
    /// Sets both values. A point outside [0, 1] is refused with an error.
    void ResetLerpValue(float point);

    /// Back to the speeds that it was created with.
    void ResetScrollSpeed();
    void ChangeScrollSpeed(float speed) { scrollSpeedOnHorizontal = scrollSpeedOnVertical = speed; }
    void ChangeScrollSpeedOfHorizontal(float speed) { scrollSpeedOnHorizontal = speed; }
    void ChangeScrollSpeedOnVertical(float speed) { scrollSpeedOnVertical = speed; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override { SetUp(); }
    void OnDestroy() override { RemoveGlobalTouchController(); }

private:
    static constexpr float kMiddle = 0.5f;

    /// Counts the controllers to drive, and puts both values in the middle.
    void SetUp();

    GlobalTouchController::Handlers TouchHandlers();
    void OnTouchDown(glm::vec3 position, int index);
    void OnTouch(glm::vec3 position, int index);
    void OnTouchUp(glm::vec3 position, int index);

    engine::Refs<LerpWaypointController> AllControllers() const;
    void Drive(float speed) const;

    bool m_IsLerpTouchControllerRunning = false;
    bool m_IsGlobalTouchControllerAdded = false;
    // Touches move only the controllers that were in the arrays at set-up.
    int m_NumberOfLerpEventControllerAtHorizontal = 0;
    int m_NumberOfLerpEventControllerAtVertical = 0;
    float m_InitialScrollSpeedOnHorizontal = 0.0f;
    float m_InitialScrollSpeedOnVertical = 0.0f;
    float m_LerpValueOnHorizontal = kMiddle;
    float m_LerpValueOnVertical = kMiddle;
    // Screen positions.
    glm::vec3 m_PreviousTouchPosition{};
    glm::vec3 m_TouchDownPosition{};
    glm::vec3 m_TouchPosition{};
    glm::vec3 m_TouchUpPosition{};
};
