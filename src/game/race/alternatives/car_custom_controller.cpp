/*
 * Drives a physics car in three stages a step: pull down, push forward, turn. The last two also
 * cap the velocity they act on and raise the share of the cap that is reached. The velocities are
 * copied after all three, so the getters report capped values. A second component listens to the
 * speed share and turns a wheel mesh by it.
 */
#include "game/race/alternatives/car_custom_controller.h"

#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_sketch.h"
#include "engine/render/shape_kit.h"
#include "engine/scene/scene_object.h"
#include "game/race/alternatives/car_motion.h"

namespace {

using engine::kUp;

constexpr float kGroundRayLength = 1000.0f;
/// Of the height above the ground. A centre of mass under the road keeps the car upright.
constexpr float kCentreOfMassDepth = 1.25f;
constexpr float kMarkerRadius = 0.5f;

}  // namespace

void CarCustomController::OnCreate() {
    body = Owner().Get<engine::RigidBody>();
    // Keeps the lower height between 0 and the upper one, so that PullDown reads its curve over an
    // ascending range.
    _workableMinHeightForFakeGravity =
        engine::Clamp(_workableMinHeightForFakeGravity, 0.0f, _workableMaxHeightForFakeGravity);
}

void CarCustomController::OnPhysicsStep() {
    PullDown();
    Accelerate();
    Turn();
    velocity = body->Velocity();
    angularVelocity = body->AngularVelocity();
}

void CarCustomController::OnLateFrame() {
    auto* sketch = _showCenterOfMass ? engine::FindService<engine::DebugSketch>() : nullptr;
    if (!sketch) return;
    const engine::Shape ball = engine::shapes::Sphere(kMarkerRadius, engine::colors::kWhite);
    sketch->Surface(*ball.At(body->WorldCentreOfMass()).ToMesh(), engine::colors::kGreen);
}

void CarCustomController::PullDown() {
    // With no ground within reach, the centre of mass stays where the last hit put it, and the
    // pull below still acts.
    if (const auto ground =
            engine::physics::CastRay({body->Position(), -kUp}, kGroundRayLength, _groundLayer))
        body->SetCentreOfMass(-kUp * kCentreOfMassDepth * ground->distance);

    // A body 2 units above the ground gets its centre of mass 2.5 below its origin. Between
    // heights 1 and 3 that reads the curve at 0.75.
    const float height = engine::InverseLerp(
        _workableMinHeightForFakeGravity, _workableMaxHeightForFakeGravity, std::abs(body->CentreOfMass().y));
    body->AddForce(-kUp * _fakeGravityCurve.At(height) * _fakeGravity * engine::time::Delta(),
                   _forceModeForFakeGravity);
}

void CarCustomController::Accelerate() {
    body->AddForce(GetTransform().Forward() * _forwardAcceleration * engine::time::Delta(),
                   _forceModeForForwardVelocity);
    OnPassingInterpolatedForwardVelocity.Raise(CapLevelSpeed(*body, _maxForwardVelocity));
}

void CarCustomController::Turn() {
    const float steering = JoystickSteering();
    body->AddTorque(GetTransform().Up() * steering * _angulerAcceleration * engine::time::Delta(),
                    _forceModeForAngulerVelocity);

    // The cap shrinks with the stick: half lock allows half the rate, and a centred stick allows
    // none, which stops the turning at once.
    const float allowed = _maxAngulerVelocity * std::min(std::abs(steering), 1.0f);
    glm::vec3 spin = body->AngularVelocity();
    spin.y = engine::Clamp(spin.y, -allowed, allowed);
    body->SetAngularVelocity(spin);
    OnPassingInterpolatedAngulerVelocity.Raise(
        engine::InverseLerp(0.0f, _maxAngulerVelocity, std::abs(spin.y)));
}

void CarWheelRotation::OnEnable() {
    GameBehaviour::OnEnable();
    _carCustomController->OnPassingInterpolatedForwardVelocity.Add(this, &CarWheelRotation::Spin);
}

void CarWheelRotation::OnDisable() {
    GameBehaviour::OnDisable();
    // The controller may already be gone when this component is disabled.
    if (_carCustomController)
        _carCustomController->OnPassingInterpolatedForwardVelocity.Remove(this, &CarWheelRotation::Spin);
}

void CarWheelRotation::Spin(float speedShare) {
    _wheelMeshTransformRefeference->Rotate(engine::kForward * speedShare * _maxRotationTorque *
                                           engine::time::Delta());
}
