/*
 * Follows a vehicle with cameras that widen their view in turns. Physics steps sample the ground
 * under the follower, and frames move the camera from the last sample, so a missed ray leaves the
 * earlier target in use. One camera glides to the target and shifts its offsets sideways. Another
 * sits on the target and turns towards a blended heading, and the last builds on that with damped
 * height and a waypoint kept ahead on the track.
 */
#include "game/race/alternatives/turning_cameras.h"

#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_sketch.h"
#include "engine/scene/scene_object.h"
#include "game/race/car_controller.h"
#include "game/race/car_forward_point_controller.h"

namespace {

using engine::kRight;
using engine::kUp;
using engine::time::Delta;

constexpr float kGroundRayLength = 10.0f;
constexpr float kWaypointRayHeight = 75.0f;
constexpr float kWaypointRayLength = 1000.0f;

}  // namespace

float TurningCamera::Remap(float value, float inputMin, float inputMax, float outputMin, float outputMax) {
    // Maps 5 in 0 to 10 onto 50 in 0 to 100. Values outside the input range carry on past the
    // output range, so 15 gives 150. The two input limits must differ.
    return engine::LerpUnclamped(outputMin, outputMax, (value - inputMin) / (inputMax - inputMin));
}

void TurningCamera::OnCreate() {
    _carVirtualCamera->fieldOfView = _minFOV;
    // Gives Follow a target before the first ray has hit.
    _targetedPosition = _followerTransform->Position();
}

std::optional<glm::vec3> TurningCamera::GroundUnderFollower(glm::vec3 up) const {
    // Starts a little above the follower, so that ground level with it is still hit. With a unit
    // up vector the ray of 10 reaches 9 below it.
    const engine::Ray down{_followerTransform->Position() + up, -up};
    if (const auto hit = engine::physics::CastRay(down, kGroundRayLength, _groundLayer)) return hit->point;
    return std::nullopt;
}

void TurningCamera::UpdateFieldOfView(float turn) {
    // Left and right turns widen the view alike. The share moves at a limited rate, so a sudden
    // turn does not snap the view.
    _currentFOVValue = engine::MoveTowards(_currentFOVValue, _easeInOutCurveForFOV.At(std::abs(turn)),
                                           _rateOfChangeForFOV * Delta());
    _carVirtualCamera->fieldOfView = engine::Lerp(_minFOV, _maxFOV, _currentFOVValue);
}

void TurningCamera::OnPhysicsStep() {
    if (_isCameraRunning) Sample();
}

void TurningCamera::OnFrame() {
    if (_isCameraRunning) Follow();
}

void CameraIterationV2::Sample() {
    _targetedPosition = GroundUnderFollower(kUp).value_or(_targetedPosition);
}

void CameraIterationV2::Follow() {
    GetTransform().SetPosition(
        engine::MoveTowards(GetTransform().Position(), _targetedPosition, _cameraForwardVelocity * Delta()));
    UpdateFieldOfView(_targetedValue);

    // Position and aim keep separate shares, curves and rates, so one can lead the other.
    const float slide = Lean(_currentPositionHorizontalOffsetValue, _easeInOutCurveForPositionOffset,
                             _rateOfChangeForPositionOffset);
    const float glance =
        Lean(_currenAimHorizontalOffsetValue, _easeInOutCurveForAimOffset, _rateOfChangeForAimOffset);
    _carVirtualCamera->followOffset = _initialPosiitionOffset + kRight * slide * _maxPositionHorizontalOffset;
    _carVirtualCamera->aimOffset = _initialAimOffset + kRight * glance * _maxAimHorizontalOffset;
}

float CameraIterationV2::Lean(float& share, const engine::Curve& curve, float rate) const {
    // The curve is read at the size of the turn and the sign is put back after. If it gives 0.4 at
    // 0.5, a turn of -0.5 asks for -0.4.
    const float wanted = engine::Sign(_targetedValue) * curve.At(std::abs(_targetedValue));
    // Writes back to the caller's field, from which the next frame goes on.
    share = engine::MoveTowards(share, wanted, rate * Delta());
    return share;
}

glm::vec3 CameraIterationV3::GetDirectionXZ(glm::vec3 from, glm::vec3 to) {
    return engine::Normalized(engine::Flattened(to - from));
}

void CameraIterationV3::OnCreate() {
    TurningCamera::OnCreate();
    GetTransform().SetParent({});
}

void CameraIterationV3::OnLevelStarted() {
    TurningCamera::OnLevelStarted();
    // Falls back to the follower in a scene without a car.
    _carTransform = CarController::Instance ? CarController::Instance->GetTransform() : *_followerTransform;
    // Gives TurnToHeading a direction before the first sample.
    heading = _carTransform->Forward();
}

void CameraIterationV3::Sample() {
    const std::optional<glm::vec3> ground = GroundUnderFollower(_followerTransform->Up());
    if (!ground) return;
    // Must come before the target is replaced, because the direction runs from the old ground
    // point to the new one. A bias of 0 follows the movement, and 1 follows where the car faces.
    heading =
        engine::Lerp(GetDirectionXZ(_targetedPosition, *ground), _carTransform->Forward(), _forwardBiase);
    _targetedPosition = *ground;
}

void CameraIterationV3::Follow() {
    // The position is taken over as it is; only the turning is smoothed.
    GetTransform().SetPosition(_targetedPosition);
    TurnToHeading();
    UpdateFieldOfView(_targetedValue);
}

void CameraIterationV3::TurnToHeading() const {
    GetTransform().SetRotation(engine::RotateTowards(GetTransform().Rotation(), engine::LookRotation(heading),
                                                     _cameraAngulerVelocity * Delta()));
}

void CameraIterationV4::UpdateCameraTarget() const {
    // Replaces the whole list, so the group frames just the car and the waypoint.
    _targetGroup->members = {{_carTransform}, {fakeWaypoint}};
}

void CameraIterationV4::OnLevelStarted() {
    CameraIterationV3::OnLevelStarted();
    const auto track = CarForwardPointController::Instance;
    const auto start = track && track->WaypointTransform ? track->WaypointTransform : _carTransform;
    // A waypoint left from an earlier start is used again where it stands.
    if (!fakeWaypoint)
        fakeWaypoint = engine::CreateObject("FakeWaypointTransform", start->Position()).GetTransform();
    // Needs the waypoint, so it follows its creation.
    if (_targetGroup) UpdateCameraTarget();
}

void CameraIterationV4::Stop() {
    CameraIterationV3::Stop();
    // The waypoint is an object made at run time, which this camera has to remove itself.
    if (fakeWaypoint) engine::Destroy(fakeWaypoint->Owner());
}

void CameraIterationV4::Sample() {
    CameraIterationV3::Sample();
    const auto track = CarForwardPointController::Instance;
    if (!track) return;
    const engine::Refs<engine::Transform>& pivots = track->PivotPoints();
    const int next = track->PivotPointIndex;
    // A stretch of track needs a pivot at both ends. At index 0, or past the last pivot, the
    // waypoint stays where it is.
    if (next >= 1 && next < std::ssize(pivots))
        MoveWaypoint(pivots[next - 1]->Position(), pivots[next]->Position());
}

void CameraIterationV4::Follow() {
    // Only the height is damped, which softens bumps while the camera keeps up with the car along
    // the ground.
    const float height = engine::MoveTowards(GetTransform().Position().y, _targetedPosition.y,
                                             _heightDampingVelocity * Delta());
    GetTransform().SetPosition({_targetedPosition.x, height, _targetedPosition.z});
    TurnToHeading();
    // Smooths the turn before UpdateFieldOfView limits its own rate as well.
    chasedTurn =
        engine::MoveTowards(chasedTurn, _targetedValue, _interpolateTurnValueChaseVelocity * Delta());
    UpdateFieldOfView(chasedTurn);
}

void CameraIterationV4::MoveWaypoint(glm::vec3 from, glm::vec3 to) const {
    // Progress is measured along z alone: between pivots at z 0 and 40, a camera at z 10 is a
    // quarter of the way.
    const glm::vec3 abreast =
        engine::Lerp(from, to, engine::InverseLerp(from.z, to.z, GetTransform().Position().z));
    const glm::vec3 ahead = abreast + engine::Normalized(to - from) * _minLookAheadOffset;
    // The limited speed lets the waypoint glide on when the pair of pivots changes, instead of
    // jumping.
    glm::vec3 place = engine::MoveTowards(fakeWaypoint->Position(), ahead, _waypointSwapVelocity * Delta());

    // Starts high above, so that road rising over the straight line between the pivots is found
    // too. A miss keeps the height of the line.
    const engine::Ray down{place + kUp * kWaypointRayHeight, -kUp};
    if (const auto ground = engine::physics::CastRay(down, kWaypointRayLength, _groundLayer))
        place = ground->point;
    fakeWaypoint->SetPosition(place);

    if (auto* sketch = engine::FindService<engine::DebugSketch>()) {
        sketch->Line(from, place, engine::colors::kRed);
        sketch->Line(to, place, engine::colors::kGreen);
    }
}
