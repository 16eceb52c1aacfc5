/*
 * Moves an object along a path of waypoints in answer to requests for a value, which come from
 * callers or from the finger's place across the screen. Set-up turns the segment lengths into
 * upper bounds between 0 and 1, and must run again after the waypoints change. A request first
 * smooths the current value; Locate then finds the segment around it and the fraction within that
 * segment, from which position and rotation are interpolated. The two getters use Locate in the
 * same way for a value of their own and move nothing.
 */
#include "modules/touch/lerp_waypoint_controller.h"

#include "engine/core/application.h"
#include "foundation/extensions/transform_extender.h"

void LerpWaypointController::LerpThroughPositions(float value, float speed) {
    // Written as a negation so that NaN is turned away as well.
    if (!(value >= 0.0f && value <= 1.0f)) return;
    // With a speed of 0.25, requests for 1 starting from 0 lead to 0.25, then 0.4375, so arriving
    // takes repeated requests. A speed of 1 gets there in one.
    m_CurrentValueOfLerp = engine::Lerp(m_CurrentValueOfLerp, isLerpInverse ? 1.0f - value : value,
                                        speed == kOwnSpeed ? lerpingSpeed : speed);
    // Without a path the value has still moved on, but the object stays where it is.
    if (m_NumberOfLerpPoints == 0) return;

    if (const std::size_t segment = SegmentOf(m_CurrentValueOfLerp); segment > 0) {
        m_LowerBoundaryOfLerp = m_LerpPointForWaypoints[segment - 1];
        m_UpperBoundaryOflerp = m_LerpPointForWaypoints[segment];
    }
    const auto [from, to, t] = Locate(m_CurrentValueOfLerp);
    m_AbsoluteLerpValueInRange = t;
    PlaceObject(engine::Lerp(from.Position(), to.Position(), t),
                TransformExtender::LerpRotation(from.Rotation(), to.Rotation(), t));
}

void LerpWaypointController::EnableMovement(bool recalculate) {
    // This also puts the object back at its initial value on the path.
    if (recalculate) SetUp();
    if (useOnTouchControl) GlobalTouchController::Register(TouchHandlers());
    m_IsMovementEnabled = true;
}

void LerpWaypointController::DisableMovement() {
    GlobalTouchController::Unregister(TouchHandlers());
    m_IsMovementEnabled = false;
}

glm::vec3 LerpWaypointController::GetPositionThroughLerpValue(float value) const {
    const auto [from, to, t] = Locate(value);
    return engine::Lerp(from.Position(), to.Position(), t);
}

glm::quat LerpWaypointController::GetRotationThroughLerpValue(float value) const {
    const auto [from, to, t] = Locate(value);
    return TransformExtender::LerpRotation(from.Rotation(), to.Rotation(), t);
}

void LerpWaypointController::SetUp() {
    m_ScreenResolution = engine::ScreenSize();
    m_CurrentValueOfLerp = initialValueOfLerp;
    m_LerpPointForWaypoints.clear();
    m_NumberOfLerpPoints = 0;
    // The count of 0 left here is what tells the other methods that there is no path.
    if (waypoints.size() < 2) return;

    float length = 0.0f;
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        length += glm::distance(waypoints[i - 1].waypointPosition->Position(),
                                waypoints[i].waypointPosition->Position());
        m_LerpPointForWaypoints.push_back(length);
    }
    // Segments of length 2 and 6 give running lengths of 2 and 8, and so bounds of 0.25 and 1.
    for (float& bound : m_LerpPointForWaypoints) bound = engine::InverseLerp(0.0f, length, bound);
    // Has to be set before the object is placed, since Locate takes 0 to mean that there is no
    // path.
    m_NumberOfLerpPoints = int(m_LerpPointForWaypoints.size());
    PlaceObject(GetPositionThroughLerpValue(m_CurrentValueOfLerp),
                GetRotationThroughLerpValue(m_CurrentValueOfLerp));
}

void LerpWaypointController::PlaceObject(glm::vec3 position, glm::quat rotation) {
    m_ModifiedPosition = position;
    m_ModifiedRotation = rotation;
    objectTransform->SetPose(m_ModifiedPosition, m_ModifiedRotation);
}

std::size_t LerpWaypointController::SegmentOf(float value) const {
    // The last segment also takes every value past its lower bound.
    const auto& bounds = m_LerpPointForWaypoints;
    // Needs at least one segment, or the search would end before it begins. With bounds of 0.25
    // and 1, a value of 0.1 gives segment 0, while 0.25 and 1 both give segment 1.
    return std::upper_bound(bounds.begin(), bounds.begin() + m_NumberOfLerpPoints - 1, value) -
           bounds.begin();
}

LerpWaypointController::PlaceOnPath LerpWaypointController::Locate(float value) const {
    const std::vector<float>& bounds = m_LerpPointForWaypoints;
    if (waypoints.empty() || m_NumberOfLerpPoints == 0) {
        const engine::Transform& only = waypoints.empty() ? *objectTransform : *waypoints[0].waypointPosition;
        // The same transform at both ends makes any interpolation yield its own pose.
        return {only, only};
    }

    const std::size_t segment = SegmentOf(value);
    // With bounds of 0.25 and 1, a value of 0.4 lies in segment 1 at (0.4 - 0.25) / 0.75 = 0.2. A
    // waypoint removed since set-up makes `at` throw instead of reading past the end.
    return {*waypoints.at(segment).waypointPosition, *waypoints.at(segment + 1).waypointPosition,
            engine::InverseLerp(segment == 0 ? 0.0f : bounds[segment - 1], bounds[segment], value)};
}

GlobalTouchController::Handlers LerpWaypointController::TouchHandlers() {
    return {.down = {this, &LerpWaypointController::OnTouchDown},
            .held = {this, &LerpWaypointController::OnTouch},
            .up = {this, &LerpWaypointController::OnTouchUp}};
}

void LerpWaypointController::OnTouchDown(glm::vec3 position, int /*index*/) {
    m_TouchDownPosition = glm::vec2(position);
}

void LerpWaypointController::OnTouch(glm::vec3 position, int /*index*/) {
    m_TouchPosition = glm::vec2(position);
    // On a width of 1080, a finger at x = 270 requests 0.25.
    LerpThroughPositions(m_TouchPosition.x / m_ScreenResolution.x);
}

void LerpWaypointController::OnTouchUp(glm::vec3 position, int /*index*/) {
    m_TouchUpPosition = glm::vec2(position);
}
