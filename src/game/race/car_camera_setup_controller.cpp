/*
 * Steers and places the chase camera's target from the vehicle's motion, the nearby walls and the
 * path. Physics steps sample the vehicle and raise a flag; the next frame places the guide points
 * if that flag is set, then moves and turns the target and adjusts the field of view. The wall
 * rays take their direction from a guide point, so they use the pose set in an earlier frame.
 */
#include "game/race/car_camera_setup_controller.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/path/scene_path.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/race/race_initializer.h"
#include "modules/input/drag_reporter.h"

namespace {

constexpr float kReferenceScreenHeight = 2400.0f;
constexpr float kFullMomentumSpeed = 2.0f;

}  // namespace

float CarCameraSetupController::AbsoluteXInput() const {
    // Without a drag there is no travel to read, so the input is zero.
    if (!_dragReporter->currentDrag) return 0.0f;
    const float pixels = _dragReporter->currentDrag->travelVec().x;
    // Scaling by screen height makes the same share of the screen count alike: with the default
    // unit, 550 pixels at a height of 2400 and 275 at 1200 both give 1.
    return std::abs(pixels * kReferenceScreenHeight / engine::ScreenSize().y / standardInput);
}

glm::vec3 CarCameraSetupController::GetDirectionXZ(glm::vec3 from, glm::vec3 to) {
    return engine::Normalized(engine::Flattened(to - from));
}

void CarCameraSetupController::OnCreate() {
    _carVirtualCamera->fieldOfView = _minFOV;
    GetTransform().Parent()->SetParent({});
}

void CarCameraSetupController::OnLevelStarted() {
    // All three start at the same place, so the first sample finds no movement and the target does
    // not sweep in from an old position.
    _oldPosition = _carPosition = camTargetPoint = _carTransform->Position();
    momentumAvailability = 0.0f;
}

void CarCameraSetupController::OnPhysicsStep() {
    if (IsPlayingTheLevel()) SampleCar();
}

void CarCameraSetupController::SampleCar() {
    const float step = engine::time::PhysicsStep();
    _carPosition = _newPosition = _carTransform->Position();
    // Height is left out, so falling gives no momentum. At 1 unit a second the availability is
    // 0.5, and from 2 upward it is 1.
    const float speed = glm::length(engine::Flattened(_newPosition - _oldPosition)) / step;
    momentumAvailability = engine::Clamp01(speed / kFullMomentumSpeed);
    _momentumDirection =
        engine::Lerp(GetDirectionXZ(_oldPosition, _newPosition), _carTransform->Forward(), _forwardBiase);
    _oldPosition = _newPosition;
    MeasureWalls();

    // The target takes the vehicle's x and z at once; only its height lags. At a rate of 10 and a
    // step of 0.02 seconds it closes a fifth of the height gap in each step.
    previousTargetPoint = std::exchange(camTargetPoint, _carPosition);
    camTargetPoint.y = engine::Lerp(previousTargetPoint.y, _carPosition.y, _campYLerpRate * step);
    carPositionUpdated = true;
    cameraDataNeverUpdated = false;
}

void CarCameraSetupController::MeasureWalls() {
    const auto measure = [this](glm::vec3 direction, float& distance, float& proximity, float& lookAhead) {
        const auto hit =
            engine::physics::CastRay({_carPosition, direction}, _lengthOfWallDetectionRay, _wallLayer);
        if (hit) distance = hit->distance;
        // With the default bands, a wall at 1.5 has a gap of 1, which gives a proximity of 0.5 and
        // a look-ahead value of 1. At 3.5 the gap is 3, and they are 0 and 0.5.
        const float gap = distance - _wallOffsetBaseThreshold;
        proximity = 1.0f - engine::Clamp01(gap / _wallOffsetThreshold);
        lookAhead = 1.0f - engine::Clamp01((gap - _wallOffsetThreshold) / _lookAheadOffsetThreshold);
    };
    const glm::vec3 right = engine::Normalized(_closestCurvePoint_FromCar->Right());
    measure(right, _distanceOnRight, _proximityToRightWall, _lookAheadproximityFromRightWall);
    measure(-right, _distanceOnLeft, _proximityToLeftWall, _lookAheadproximityFromLeftWall);
    _proximityness = _proximityToLeftWall + _proximityToRightWall;
    _lookAheadness = _lookAheadproximityFromLeftWall + _lookAheadproximityFromRightWall;
}

void CarCameraSetupController::OnFrame() {
    if (!IsPlayingTheLevel()) return;
    // A frame can come before the first physics step; sampling here gives it a position and
    // directions to work with.
    if (cameraDataNeverUpdated) SampleCar();
    if (std::exchange(carPositionUpdated, false)) PlaceGuidePoints();

    // The vehicle is drawn between its last two steps; a target that jumped from step to step would judder.
    engine::Transform& target = GetTransform();
    target.SetPosition(
        engine::Lerp(previousTargetPoint, camTargetPoint, engine::time::PhysicsStepFraction()));
    target.SetRotation(engine::RotateTowards(target.Rotation(), engine::LookRotation(Heading()),
                                             _cameraRotLerpRate * engine::time::Delta()));
    UpdateFieldOfView();
}

void CarCameraSetupController::PlaceGuidePoints() {
    const RaceInitializer& race = *RaceInitializer::Instance;
    const float length = _trackPath->Length();
    const float distance = race._carTraveledDistanceOnPath;
    // Near the end of the path this stays at the full length, so the point ahead stops there while
    // the vehicle closes in on it.
    const float ahead = std::clamp(distance + _lookAheadDistance, 0.0f, length);
    const glm::vec3 lift = engine::kUp * _verticalOffset;
    pathRemaining = length - distance;
    _lookAheadPositionOnCurve = _trackPath->PointAt(ahead, engine::PathEnd::Loop);
    _closestCurvePoint_FromCar->SetPose(race._closestPositionOnCurve + lift,
                                        _trackPath->RotationAt(distance, engine::PathEnd::Loop));
    _lookAheadPointOnCurveFromCamera->SetPose(_lookAheadPositionOnCurve + lift,
                                              _trackPath->RotationAt(ahead, engine::PathEnd::Loop));
}

glm::vec3 CarCameraSetupController::Heading() const {
    const glm::vec3 toGuide =
        _lookAheadPointOnCurveFromCamera->Position() - _closestCurvePoint_FromCar->Position();
    // In the last stretch the two guide points draw together and their difference no longer gives
    // a dependable direction, so the vehicle's facing stands in for it.
    const glm::vec3 trackAhead =
        pathRemaining < _lookAheadDistance ? _carTransform->Forward() : engine::Normalized(toGuide);
    // Momentum counts by how well it agrees with the track and by speed: a dot product of 0.8 at
    // half availability gives 0.4. Driving backward along the track gives 0.
    const float momentum = std::max(glm::dot(trackAhead, _momentumDirection), 0.0f) * momentumAvailability;

    glm::vec3 heading = engine::Slerp(trackAhead, _momentumDirection, momentum);
    heading = engine::Slerp(heading, trackAhead, _lookAheadness);
    // The order sets the priority, as each blend acts on the result of the one before. With a
    // proximity of 1 the track's direction at the vehicle replaces all the rest.
    return engine::Slerp(heading, _closestCurvePoint_FromCar->Forward(), _proximityness);
}

void CarCameraSetupController::UpdateFieldOfView() {
    const float alignment = glm::dot(_carTransform->Forward(), _closestCurvePoint_FromCar->Forward());
    // A vehicle 60 degrees off the track has an alignment of 0.5 and reads the curve at 0.5; at a
    // right angle or more it reads the curve at 1.
    const float wanted = _easeInOutCurveForFOV.At(1.0f - engine::Clamp01(alignment));
    _currentFOVValue =
        engine::MoveTowards(_currentFOVValue, wanted, _rateOfChangeForFOV * engine::time::Delta());
    _carVirtualCamera->fieldOfView = engine::Lerp(_minFOV, _maxFOV, _currentFOVValue);
}
