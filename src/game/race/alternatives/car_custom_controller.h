#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "modules/lifecycle/game_behaviour.h"

/// A joystick car with caps on its speed and its turning, and a gravity of its own that depends on its
/// height. Its body is on the same object. Each strength is multiplied by the physics step before it is
/// applied.
class CarCustomController : public GameBehaviour {
public:
    float _forwardAcceleration = 0.0f;
    engine::ForceMode _forceModeForForwardVelocity = engine::ForceMode::Force;
    float _maxForwardVelocity = 5.0f;  ///< Level speed, in units a second.

    float _angulerAcceleration = 0.0f;
    engine::ForceMode _forceModeForAngulerVelocity = engine::ForceMode::Force;
    float _maxAngulerVelocity = 0.0f;  ///< Radians a second at full lock.

    engine::LayerMask _groundLayer;
    float _fakeGravity = 0.0f;
    engine::ForceMode _forceModeForFakeGravity = engine::ForceMode::Force;
    /// Read at the depth of the centre of mass, between the two heights.
    engine::Curve _fakeGravityCurve;
    float _workableMinHeightForFakeGravity = 1.0f;
    float _workableMaxHeightForFakeGravity = 3.0f;
    bool _showCenterOfMass = false;

    // Raised in every physics step, with the share of the cap that is reached, from 0 to 1.
    engine::BindableEvent<float> OnPassingInterpolatedForwardVelocity;
    engine::BindableEvent<float> OnPassingInterpolatedAngulerVelocity;

    // As the last step's caps left them.
    glm::vec3 Velocity() const { return velocity; }
    glm::vec3 AngularVelocity() const { return angularVelocity; }

protected:
    void OnCreate() override;

private:
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void PullDown();
    void Accelerate();
    void Turn();

    engine::Ref<engine::RigidBody> body;
    glm::vec3 velocity;
    glm::vec3 angularVelocity;
};

/// Spins a wheel's mesh about its z axis with the speed of a `CarCustomController`.
class CarWheelRotation : public GameBehaviour {
public:
    engine::Ref<CarCustomController> _carCustomController;
    engine::Ref<engine::Transform> _wheelMeshTransformRefeference;
    float _maxRotationTorque = 180.0f;  ///< Degrees a second at full speed.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spin(float speedShare);
};
