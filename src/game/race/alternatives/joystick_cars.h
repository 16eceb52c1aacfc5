#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "modules/lifecycle/game_behaviour.h"

namespace engine {
class RigidBody;
}

/// A car that accelerates by itself and is steered with the on-screen joystick. Its body is on the same
/// object. It stands still until `SetSpeed` has given it a range.
template <class Base>
class JoystickCar : public Base {
public:
    float speed = 2500.0f;      ///< The strength of the drive.
    float maxVelocity = 30.0f;  ///< Level speed, in units a second.
    float turn = 1300.0f;
    float friction = 1000.0f;
    float dragAmount = 4.0f;  ///< Angular drag where the drift curve is 1.
    float traction = 1.0f;    ///< Per second: how fast the push comes round to where the car faces.

    // These three are read at the car's speed over 100, and the drift curve at how fast it slides.
    engine::Curve frictionCurve;
    engine::Curve speedCurve;
    engine::Curve turnCurve;
    engine::Curve driftCurve;

    engine::Ref<engine::Transform> forceOrigin;  ///< A child, at which the car is pushed.
    engine::Ref<engine::Transform> frictionPoint;

    engine::Refs<engine::Transform> tireMeshes;  ///< They spin, and are kept at their parents' origins.
    engine::Refs<engine::Transform> frontTires;
    float turnAngle = 30.0f;  ///< Degrees of the front tyres at full lock.
    float slerpTime = 0.1f;   ///< The share of that turn which they make in each frame.

    // Both are raised in every physics step of the drive.
    engine::BindableEvent<float> OnPassingInterpolatedTurnValue;      ///< From -1 to 1.
    engine::BindableEvent<float> OnPassingInterpolatedVelocityValue;  ///< As a share of `maxVelocity`.

    /// The throttle, which water chokes.
    float InputVertical() const;
    float InputHorizontal() const;

    /// The range into which `speed` is clamped.
    void SetSpeed(float min, float max);
    void AddPower(float value) { speed += value; }
    void AddGrip(float value) { friction += value; }
    /// These cars cannot be hurt.
    void Damage(float /*value*/) {}
    void KillBonus();
    /// One step of grip against sliding, for a host that wants it; the drive does without.
    void FrictionLogic();

protected:
    static constexpr float kCentreOfMassHeight = -1.5f;

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// What the kinds of car do differently in a step: turning, weight and balance.
    virtual void Handle() = 0;
    /// The factor of the turn curve at the present speed.
    float TurnMagnitude() const;

    engine::Ref<engine::RigidBody> rb;
    bool drive = true;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void Push();

    glm::vec3 carVelocity;  ///< Along the car's own axes, with the sideways part played down.
    glm::vec3 lastDirection;
    bool InWater = false;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
};

/// Drives from its first step, and turns as its turn curve allows.
class CarControllerOG final : public JoystickCar<engine::Component> {
public:
    float _fakeGravityMultiplier = 30.0f;  ///< Added to gravity, in units a second squared.

private:
    void Handle() override;

    // This step's: the strength that the stick asks for, and the share of it that the speed allows.
    float turnInput = 0.0f;
    float turnMagnitude = 0.0f;
};

/// Drives from the start of the level, neither rolls nor pitches, and presses its wheels onto the road.
class CarControllerExperimental final : public JoystickCar<GameBehaviour> {
public:
    CarControllerExperimental() { drive = false; }

    // Each is multiplied by a mass.
    float _turnMassConvertion = 0.5f;
    float _gravityMassConvertion = 0.5f;

protected:
    void OnLevelStarted() override;

private:
    void Handle() override;

    float totalMass = 0.0f;
    float _turnValue = 0.0f;
    engine::Refs<engine::RigidBody> wheelBodies;
};
