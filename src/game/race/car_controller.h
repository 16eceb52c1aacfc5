#pragma once

#include "engine/core/curve.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class RigidBody;
}

class CarBounceController;
class CarEnvironmentListener;
class DragReporter;
class HealthBlockMaster;
class Part;
class SpeedBlockMaster;
class Wheel;

/// The driving model, on the vehicle's body. A finger on the screen drives; dragging it sideways sets the
/// angle between the vehicle and the track. It starts disabled, and the launch enables it.
class CarController : public engine::Component {
public:
    /// The down force for each unit of `SpeedBlockMaster::GetVerticalForce`.
    static constexpr float kDownForceScale = 1500.0f;

    static inline engine::Ref<CarController> Instance;

    engine::Ref<engine::Transform> root;  ///< The child that holds all parts. Recentring moves it.
    engine::Ref<DragReporter> _dragReporter;
    engine::LayerMask _groundLayer;

    float inputMult = 550.0f;          ///< Steering asked for by each pixel of drag.
    float lerpRateTargetRot = 20.0f;   ///< Per second: how fast the body turns to its heading.
    float maxAnglePerSecond = 180.0f;  ///< Degrees by which the steering angle can change.
    float angleDecayRate = 0.1f;       ///< Per second: how fast steering that is not yet reached is given up.
    float maxExpectedSpeed = 30.0f;    ///< The speed at which `maxRotRateByMomentum` is read at 1.
    engine::Curve maxRotRateByMomentum;  ///< The factor on `maxAnglePerSecond`.

    // Radians a second at which the push follows the body round.
    float forceShiftMultiplier_OnMaxSpeed = 0.75f;
    float forceShiftMultiplier_OnZeroSpeed = 5.0f;
    float maxSpeedForForceShifting = 20.0f;  ///< The speed that the normalised speeds count as 1.
    engine::Curve forceShiftCurve;           ///< From `NormalizedSpeed` to the blend of the two rates.

    engine::Curve tiltFixMult;  ///< The factor on `tiltFixMag`, read at 1 for a tilt of 45 degrees.
    float tiltFixMag = 10.0f;   ///< Radians a second added against the tilt in each physics step.

    bool raceInitialized = false;  ///< From the launch to the end of the level.
    float Progress = 0.0f;         ///< The share of the track that lies behind.
    glm::vec3 carVelocity;         ///< In the vehicle's own axes.
    glm::quat tireRotation;        ///< Of the steered wheels, in the world.
    /// Blocks without health that cannot fall yet, because healthy ones hang on them.
    engine::Refs<Part> criticallyDamagedParts;

    // Found on this object at creation.
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<CarBounceController> carBounceController;
    engine::Ref<HealthBlockMaster> healthBlockMaster;
    engine::Ref<SpeedBlockMaster> speedBlockMaster;
    engine::Ref<CarEnvironmentListener> carEnvironmentListener;

    /// From the first frame after the launch, for good.
    bool CarStarted() const { return carStarted; }
    float NormalizedSpeed() const { return normalizedSpeed; }
    float NormalizedForwardSpeed() const { return normalizedForwardSpeed; }
    /// Where the vehicle last had ground under it.
    glm::vec3 groundPoint() const { return lastGroundPoint; }

    /// Degrees a second of steering asked for in the last physics step, positive to the right.
    float InputHorizontal() const;
    /// Degrees from the track's direction that the player asks for, positive to the right.
    float AskedAngle() const { return finalTargetRotAngle; }
    /// 1 while a finger is down, otherwise 0.
    float InputVertical() const;

    /// Moves the vehicle's origin over the middle of its wheels in `spanT` seconds, or at once for 0.
    void RecalculatePivot(float spanT);

    void AddPartAsCriticallyDamaged(engine::Ref<Part> part);
    void RemovePartFromCriticallyDamaged(engine::Ref<Part> part);
    /// After the wheel has left the vehicle. The level fails when fewer than two are left.
    void ReportLostWheel(const Wheel& wheel);

    /// Pays for a coin.
    void KillBonus(int value);
    /// A zombie's attack, which does nothing: zombies hurt by their impact.
    void Damage(float /*value*/) {}

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnPhysicsStep() override;

    void CheckGround();
    void MeasureSpeed();
    void Steer();
    void Drive();
    void TurnTires();
    void CounterTilt();
    void CheckStuck();
    void OnOutOfHealth();
    void Fail();

    engine::Routine Recentre(float spanT);
    void ShiftPivot(glm::vec3 rootPosition);

    bool carStarted = false;
    float normalizedSpeed = 0.0f;
    float normalizedForwardSpeed = 0.0f;
    glm::vec3 lastGroundPoint;

    float finalTargetRotAngle = 0.0f;  ///< Degrees from the track's direction that the player asks for.
    float targetRotAngle = 0.0f;       ///< As much of that as the steering has reached.
    glm::quat targetRotation;
    glm::vec3 currentForceDirection;

    float inputForce = 0.0f;  ///< This step's drive acceleration, given only while a finger is down.

    engine::RoutineHandle pivotRoutine;
    glm::vec3 totalOffset;  ///< The middle of the wheels, in `root`.
    glm::vec3 finalLocal;   ///< Where `root` goes to put that middle on the origin.

    bool pressed = false;  ///< A finger has been down since the launch.
    float timer = 0.0f;    ///< Game seconds spent hardly moving.
    bool stucked = false;
};
