#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "engine/scene/layers.h"
#include "modules/lifecycle/game_behaviour.h"

namespace engine {
class TargetGroup;
class VirtualCamera;
}  // namespace engine

/// The target of a chase camera for the joystick cars. While the level is played, its object rides on the
/// ground under the car, and the view widens as the car turns.
class TurningCamera : public GameBehaviour {
public:
    engine::Ref<engine::Transform> _followerTransform;
    engine::LayerMask _groundLayer;
    engine::Ref<engine::VirtualCamera> _carVirtualCamera;

    float _minFOV = 60.0f;
    float _maxFOV = 90.0f;
    float _rateOfChangeForFOV = 1.0f;     ///< Whole ranges a second.
    engine::Curve _easeInOutCurveForFOV;  ///< From the sharpness of the turn to the share of the range.

    /// Bind a car's turn event to this. The value runs from -1 to 1.
    void OnPassingInterpolatedTurning(float value) { _targetedValue = value; }

    /// Not clamped.
    static float Remap(float value, float inputMin, float inputMax, float outputMin, float outputMax);

protected:
    void OnCreate() override;
    void OnLevelStarted() override { _isCameraRunning = true; }
    void OnLevelComplete() override { Stop(); }
    void OnLevelFailed() override { Stop(); }

    virtual void Stop() { _isCameraRunning = false; }
    /// The two are called while the camera runs: in each physics step, and in each frame.
    virtual void Sample() = 0;
    virtual void Follow() = 0;

    std::optional<glm::vec3> GroundUnderFollower(glm::vec3 up) const;
    void UpdateFieldOfView(float turn);

    glm::vec3 _targetedPosition;  ///< The latest point on the ground.
    float _targetedValue = 0.0f;  ///< The latest turn.

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    bool _isCameraRunning = false;
    float _currentFOVValue = 0.0f;
};

/// Keeps its heading, and slides the camera and its aim sideways in a turn.
class CameraIterationV2 final : public TurningCamera {
public:
    float _cameraForwardVelocity = 0.0f;  ///< Units a second toward the point on the ground.

    // Each curve gives the share of the greatest offset, and each rate is in such shares a second.
    glm::vec3 _initialPosiitionOffset;
    float _maxPositionHorizontalOffset = 0.0f;
    float _rateOfChangeForPositionOffset = 0.0f;
    engine::Curve _easeInOutCurveForPositionOffset;

    glm::vec3 _initialAimOffset;
    float _maxAimHorizontalOffset = 0.0f;
    float _rateOfChangeForAimOffset = 0.0f;
    engine::Curve _easeInOutCurveForAimOffset;

private:
    void Sample() override;
    void Follow() override;
    /// Moves a share toward what the curve asks for, and returns the new one.
    float Lean(float& share, const engine::Curve& curve, float rate) const;

    float _currentPositionHorizontalOffsetValue = 0.0f;
    float _currenAimHorizontalOffsetValue = 0.0f;
};

/// Turns to a blend of where the car goes and where it faces. It leaves whatever it was built under.
class CameraIterationV3 : public TurningCamera {
public:
    float _forwardBiase = 0.5f;             ///< The share of the car's facing in the blend.
    float _cameraAngulerVelocity = 180.0f;  ///< Degrees a second.

    void OnPassingInterpolatedSpeed(float value) { speed = value; }
    /// As last passed in; the camera makes no use of it.
    float InterpolatedSpeed() const { return speed; }

    static glm::vec3 GetDirectionXZ(glm::vec3 from, glm::vec3 to);

protected:
    void OnCreate() override;
    void OnLevelStarted() override;
    void Sample() override;
    void Follow() override;

    void TurnToHeading() const;

    /// The built vehicle, or the follower in a scene that has none.
    engine::Ref<engine::Transform> _carTransform;

private:
    glm::vec3 heading;
    float speed = 0.0f;
};

/// Also damps its height and the turn, and keeps a waypoint on the road ahead for a target group to look at.
/// The waypoint follows the pivot points of the `CarForwardPointController`, whose index the scene must keep.
class CameraIterationV4 final : public CameraIterationV3 {
public:
    engine::Ref<engine::TargetGroup> _targetGroup;
    float _heightDampingVelocity = 0.0f;              ///< Units a second.
    float _interpolateTurnValueChaseVelocity = 1.0f;  ///< Full turns of the stick a second.
    float _minLookAheadOffset = 10.0f;                ///< How far ahead the waypoint is.
    float _waypointSwapVelocity = 10.0f;              ///< Units a second; it must outrun the car.

    /// Makes the car and the waypoint the members of the group. Both are known once the level has started.
    void UpdateCameraTarget() const;

private:
    void OnLevelStarted() override;
    void Stop() override;
    void Sample() override;
    void Follow() override;

    void MoveWaypoint(glm::vec3 from, glm::vec3 to) const;

    engine::Ref<engine::Transform> fakeWaypoint;
    float chasedTurn = 0.0f;
};
