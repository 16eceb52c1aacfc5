#pragma once

#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "engine/scene/layers.h"
#include "modules/lifecycle/game_behaviour.h"

namespace engine {
class ScenePath;
class VirtualCamera;
}  // namespace engine

class DragReporter;

/// The target of the chase camera. While the level is played, its object rides with the vehicle and turns to
/// a blend of where the vehicle goes and where the track does; the nearer a wall, the more the track counts.
/// Its parent, the rig, leaves whatever it was built under.
class CarCameraSetupController : public GameBehaviour {
public:
    engine::Ref<engine::Transform> _carTransform;
    engine::Ref<engine::ScenePath> _trackPath;
    engine::Ref<DragReporter> _dragReporter;
    engine::Ref<engine::VirtualCamera> _carVirtualCamera;

    // Two guide points, which are kept over the path: at the vehicle, and ahead of it.
    engine::Ref<engine::Transform> _closestCurvePoint_FromCar;
    engine::Ref<engine::Transform> _lookAheadPointOnCurveFromCamera;
    float _verticalOffset = 0.0f;  ///< Their height.
    float _lookAheadDistance = 10.0f;

    engine::LayerMask _wallLayer;
    float _lengthOfWallDetectionRay = 10.0f;
    float _wallOffsetBaseThreshold = 0.5f;   ///< A wall this near counts as touched.
    float _wallOffsetThreshold = 2.0f;       ///< The band beyond, in which the track at the vehicle counts.
    float _lookAheadOffsetThreshold = 2.0f;  ///< The band beyond that, in which the track ahead does.

    float _forwardBiase = 0.103f;      ///< The share of the vehicle's facing in its direction of travel.
    float _cameraRotLerpRate = 10.0f;  ///< Degrees a second.
    float _campYLerpRate = 10.0f;      ///< Per second: how fast the height follows the vehicle's.
    float standardInput = 550.0f;

    float _minFOV = 60.0f;
    float _maxFOV = 75.0f;
    float _rateOfChangeForFOV = 1.0f;  ///< Whole ranges a second.
    /// From how far the vehicle is turned off the track, 1 being a right angle, to the share of the range.
    engine::Curve _easeInOutCurveForFOV;

    /// How far the finger has gone sideways, in units of `standardInput`.
    float AbsoluteXInput() const;
    static glm::vec3 GetDirectionXZ(glm::vec3 from, glm::vec3 to);

protected:
    void OnCreate() override;
    void OnLevelStarted() override;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    void SampleCar();
    void MeasureWalls();
    void PlaceGuidePoints();
    glm::vec3 Heading() const;
    void UpdateFieldOfView();

    glm::vec3 _carPosition;
    // The vehicle's position at the step before and at the latest step; their difference is its momentum.
    glm::vec3 _oldPosition;
    glm::vec3 _newPosition;
    glm::vec3 _momentumDirection;
    float momentumAvailability = 0.0f;
    glm::vec3 camTargetPoint;
    glm::vec3 previousTargetPoint;  ///< A physics step earlier.
    bool cameraDataNeverUpdated = true;
    bool carPositionUpdated = false;  ///< Since the guide points were placed.

    // A ray that misses leaves these as they were.
    float _distanceOnRight = 0.0f;
    float _distanceOnLeft = 0.0f;
    // From 0, far, to 1, touching; the look-ahead ones reach 0 a band further out.
    float _proximityToLeftWall = 0.0f;
    float _proximityToRightWall = 0.0f;
    float _lookAheadproximityFromLeftWall = 0.0f;
    float _lookAheadproximityFromRightWall = 0.0f;
    // Each is the sum of both sides, from 0 to 2.
    float _proximityness = 0.0f;
    float _lookAheadness = 0.0f;

    glm::vec3 _lookAheadPositionOnCurve;
    float pathRemaining = 0.0f;
    float _currentFOVValue = 0.0f;
};
