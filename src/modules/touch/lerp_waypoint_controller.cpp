#include "modules/touch/lerp_waypoint_controller.h"

#include "engine/core/application.h"
#include "foundation/extensions/transform_extender.h"

void LerpWaypointController::LerpThroughPositions(float value, float speed) {
    if (!(value >= 0.0f && value <= 1.0f)) return;
    m_CurrentValueOfLerp = engine::Lerp(m_CurrentValueOfLerp, isLerpInverse ? 1.0f - value : value,
                                        speed == kOwnSpeed ? lerpingSpeed : speed);
    if (m_LerpPointForWaypoints.empty()) return;
    m_AbsoluteLerpValueInRange = Locate(m_CurrentValueOfLerp).t;
    PlaceObject();
}

void LerpWaypointController::EnableMovement(bool recalculate) {
    if (recalculate) SetUp();
    if (useOnTouchControl) GlobalTouchController::Register(TouchHandlers());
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
    if (waypoints.size() < 2) return;

    float length = 0.0f;
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        length += glm::distance(waypoints[i - 1].waypointPosition->Position(),
                                waypoints[i].waypointPosition->Position());
        m_LerpPointForWaypoints.push_back(length);
    }
    for (float& bound : m_LerpPointForWaypoints) bound = engine::InverseLerp(0.0f, length, bound);
    PlaceObject();
}

void LerpWaypointController::PlaceObject() const {
    objectTransform->SetPose(GetPositionThroughLerpValue(m_CurrentValueOfLerp),
                             GetRotationThroughLerpValue(m_CurrentValueOfLerp));
}

LerpWaypointController::PlaceOnPath LerpWaypointController::Locate(float value) const {
    const std::vector<float>& bounds = m_LerpPointForWaypoints;
    if (waypoints.empty() || bounds.empty()) {
        const engine::Transform& only = waypoints.empty() ? *objectTransform : *waypoints[0].waypointPosition;
        return {only, only};
    }

    const std::size_t segment = std::upper_bound(bounds.begin(), bounds.end() - 1, value) - bounds.begin();
    return {*waypoints.at(segment).waypointPosition, *waypoints.at(segment + 1).waypointPosition,
            engine::InverseLerp(segment == 0 ? 0.0f : bounds[segment - 1], bounds[segment], value)};
}

GlobalTouchController::Handlers LerpWaypointController::TouchHandlers() {
    return {.held = {this, &LerpWaypointController::OnTouch}};
}

void LerpWaypointController::OnTouch(glm::vec3 position, int /*index*/) {
    LerpThroughPositions(position.x / m_ScreenResolution.x);
}
