#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "modules/touch/global_touch_controller.h"

/// Puts an object on a line through waypoints, by a smoothed value from 0 at the first to 1 at the last. Each
/// segment's share of that range is its share of the length, as measured at set-up.
class LerpWaypointController final : public engine::Component {
public:
    /// In place of a speed: `lerpingSpeed`.
    static constexpr float kOwnSpeed = -1.0f;

    struct Waypoint {
        engine::Ref<engine::Transform> waypointPosition;
    };

    bool useOnTouchControl = false;  ///< Whether the finger's place across the screen requests the value.
    bool isLerpInverse = false;      ///< Whether a request for v means 1 - v.
    float lerpingSpeed = 0.25f;      ///< The share of the way to its value that one request goes.
    float initialValueOfLerp = 0.0f;
    engine::Ref<engine::Transform> objectTransform;
    std::vector<Waypoint> waypoints;  ///< With fewer than two, the object stays where it is.

    // A value outside [0, 1] is ignored.
    void LerpThroughPositions(float value, float speed = kOwnSpeed);
    void SnapToLerpPoint(float value) { LerpThroughPositions(value, 1.0f); }

    // These two switch only its own touch control; requests move the object regardless.
    void EnableMovement(bool recalculate);
    void DisableMovement();

    // Without waypoints, the object's own pose.
    glm::vec3 GetPositionThroughLerpValue(float value) const;
    glm::quat GetRotationThroughLerpValue(float value) const;
    /// How far along its segment the last request left the object, from 0 to 1.
    float GetCurrentLerpedValue() const { return m_AbsoluteLerpValueInRange; }

protected:
    void OnCreate() override { SetUp(); }
    void OnDestroy() override { DisableMovement(); }

private:
    struct PlaceOnPath {
        const engine::Transform& from;
        const engine::Transform& to;
        float t = 0.0f;
    };

    void SetUp();
    void PlaceObject(glm::vec3 position, glm::quat rotation);
    std::size_t SegmentOf(float value) const;
    PlaceOnPath Locate(float value) const;

    GlobalTouchController::Handlers TouchHandlers();
    void OnTouchDown(glm::vec3 position, int index);
    void OnTouch(glm::vec3 position, int index);
    void OnTouchUp(glm::vec3 position, int index);

    bool m_IsMovementEnabled = false;
    int m_NumberOfLerpPoints = 0;  ///< Segments: one fewer than the waypoints, or none.
    // The range of the segment that the last request used, when it was not the first.
    float m_LowerBoundaryOfLerp = 0.0f;
    float m_UpperBoundaryOflerp = 0.0f;
    float m_AbsoluteLerpValueInRange = 0.0f;
    float m_CurrentValueOfLerp = 0.0f;
    std::vector<float> m_LerpPointForWaypoints;  ///< The value at the end of each segment.
    // The pose last given to the object.
    glm::quat m_ModifiedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_ModifiedPosition{};
    glm::vec2 m_ScreenResolution{};  ///< As it was at set-up: the finger's x is a share of this width.
    glm::vec2 m_TouchDownPosition{};
    glm::vec2 m_TouchPosition{};
    glm::vec2 m_TouchUpPosition{};
};
