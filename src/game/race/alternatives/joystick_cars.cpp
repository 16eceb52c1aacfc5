/*
 * Moves self-driving cars that are steered by joystick. Each physics step first takes the velocity
 * in the car's own axes, which the turning, the push, the angular drag and the tyre animation then
 * share. The template holds the common drive, and each kind of car supplies its turning, weight
 * and balance through Handle. Clearing the drive flag halts both the physics step and the
 * animation.
 */
#include "game/race/alternatives/joystick_cars.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "foundation/progress/currency.h"
#include "game/flow/level_manager.h"
#include "game/race/alternatives/car_motion.h"
#include "game/vehicle/wheel.h"

namespace {

using engine::kUp;

constexpr float kThrottleInWater = 0.3f;
constexpr int kCoinsForKill = 10;
constexpr float kSidewaysWeight = 0.03f;
constexpr float kSpeedAtCurveEnd = 100.0f;
constexpr float kSlideAtCurveEnd = 70.0f;
constexpr float kGripScale = 100.0f;
constexpr float kSlowestGrippingSpeed = 1.0f;
constexpr float kSpeedPerDegreeOfSpin = 3.0f;  ///< In each frame.
constexpr float kTurnTorqueScale = 2.0f;

/// The strengths of drive and turn are given for each millisecond of the step.
float StepInMilliseconds() {
    // A step of 0.02 seconds gives 20.
    return engine::time::PhysicsStep() * 1000.0f;
}

}  // namespace

template <class Base>
float JoystickCar<Base>::InputVertical() const {
    return InWater ? kThrottleInWater : 1.0f;
}

template <class Base>
float JoystickCar<Base>::InputHorizontal() const {
    return JoystickSteering();
}

template <class Base>
void JoystickCar<Base>::SetSpeed(float min, float max) {
    minSpeed = min;
    maxSpeed = max;
}

template <class Base>
void JoystickCar<Base>::KillBonus() {
    Currency::Transaction(kCoinsForKill, TransactionMode::Visual);
}

template <class Base>
void JoystickCar<Base>::FrictionLogic() {
    const float velocityMagnitude = glm::length(carVelocity);
    // Leaves slow cars alone, and keeps the division by the speed below away from zero.
    if (velocityMagnitude <= kSlowestGrippingSpeed) return;

    const engine::Transform& car = this->GetTransform();
    const float frictionValue = friction * frictionCurve.At(velocityMagnitude / kSpeedAtCurveEnd);
    // Is 1 for an upright car, 0.5 at a tilt of 45 degrees and 0 on its side, where the grip
    // vanishes.
    const float uprightness = 1.0f - engine::Angle(car.Up(), kUp) / 90.0f;
    const float slide = carVelocity.x / velocityMagnitude;
    // The minus sign in the scale makes the force oppose the slide.
    rb->AddForceAtPoint(car.Right() * frictionValue * uprightness * -kGripScale * slide,
                        frictionPoint->Position());
}

template <class Base>
void JoystickCar<Base>::OnCreate() {
    rb = this->Owner().template Get<engine::RigidBody>();
    // Starts the push straight ahead, since Push blends from this direction.
    lastDirection = this->GetTransform().Forward();
}

template <class Base>
void JoystickCar<Base>::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().tag == "Water") InWater = true;
    if (other.Owner().tag == "Ending") {
        // Ends the push and the steering; the body keeps the velocity it has.
        drive = false;
        LevelManager::Instance->LevelCompleted();
    }
}

template <class Base>
void JoystickCar<Base>::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().tag == "Water") InWater = false;
}

template <class Base>
float JoystickCar<Base>::TurnMagnitude() const {
    return turnCurve.At(glm::length(carVelocity) / kSpeedAtCurveEnd);
}

template <class Base>
void JoystickCar<Base>::OnPhysicsStep() {
    if (!drive) return;
    carVelocity = this->GetTransform().DirectionToLocal(rb->Velocity());
    // A sideways speed of 10 counts as 0.3 from here on, both in the speed that the curves are
    // read at and in the drift below.
    carVelocity.x *= kSidewaysWeight;

    OnPassingInterpolatedTurnValue.Raise(InputHorizontal());
    Handle();  // First, because the push turns the car about the centre of mass that this sets.
    Push();
    rb->angularDrag = dragAmount * driftCurve.At(std::abs(carVelocity.x) / kSlideAtCurveEnd);
    OnPassingInterpolatedVelocityValue.Raise(CapLevelSpeed(*rb, maxVelocity));
}

template <class Base>
void JoystickCar<Base>::OnFrame() {
    if (!drive) return;
    for (const auto& mesh : tireMeshes) {
        // At a forward speed of 30 the tyres turn 10 degrees a frame.
        mesh->Rotate(engine::kRight * carVelocity.z / kSpeedPerDegreeOfSpin);
        mesh->SetLocalPosition({});
    }
    for (const auto& tire : frontTires) {
        const glm::vec3 angles = tire->LocalEuler();
        const glm::quat steered = engine::FromEuler(angles.x, turnAngle * InputHorizontal(), angles.z);
        // Covers a share of the angle that is left: at 0.1, a tyre going from 0 to 30 degrees
        // turns 3, then 2.7 more.
        tire->SetLocalRotation(engine::Slerp(tire->LocalRotation(), steered, slerpTime));
    }
}

template <class Base>
void JoystickCar<Base>::Push() {
    // AddPower has no effect beyond the upper limit. At a clamped speed of 2500 and a step of 20
    // milliseconds the force is 50000 where the curve is 1, and 15000 in water.
    const float speedValue = StepInMilliseconds() * engine::Clamp(speed, minSpeed, maxSpeed) *
                             InputVertical() * speedCurve.At(std::abs(carVelocity.z) / kSpeedAtCurveEnd);
    // Lags behind the car's heading, so that it drifts in a turn. A traction of 1 closes 2 percent
    // of the gap in a step of 0.02 seconds. The blend can be shorter than 1, hence the normalizing
    // before the next one.
    lastDirection = engine::Lerp(engine::Normalized(lastDirection), this->GetTransform().Forward(),
                                 traction * engine::time::PhysicsStep());
    rb->AddForceAtPoint(lastDirection * speedValue, forceOrigin->Position());
}

// The member functions are defined in this source file, so a further base class needs its own line
// here to link.
template class JoystickCar<engine::Component>;
template class JoystickCar<GameBehaviour>;

void CarControllerOG::Handle() {
    // Multiplying by the mass gives the same downward acceleration to light and heavy cars.
    rb->AddForce(-kUp * _fakeGravityMultiplier * rb->Mass());
    turnInput = turn * StepInMilliseconds() * InputHorizontal();
    turnMagnitude = TurnMagnitude();
    const float turnValue = turnMagnitude * turnInput;
    rb->AddTorque(GetTransform().Up() * turnValue * kTurnTorqueScale);

    const glm::vec3 origin = forceOrigin->LocalPosition();
    // Lies in line with the push point along the car's up axis, so the push can pitch the car but
    // not turn it.
    rb->SetCentreOfMass({origin.x, kCentreOfMassHeight, origin.z});
}

void CarControllerExperimental::OnLevelStarted() {
    totalMass = 0.0f;
    // Keeps a second start from listing the same wheels twice.
    wheelBodies.clear();
    for (const auto& body : Owner().GetAllInChildren<engine::RigidBody>()) {
        totalMass += body->Mass();
        if (body->Owner().Get<Wheel>()) wheelBodies.push_back(body);
    }
    // Scales with the mass found at the start: 1300 at a factor of 0.5 and a mass of 10 gives
    // 6500.
    _turnValue = turn * _turnMassConvertion * totalMass;
    rb->SetCentreOfMass(kUp * kCentreOfMassHeight);
    drive = true;
}

void CarControllerExperimental::Handle() {
    rb->AddTorque(GetTransform().Up() * InputHorizontal() * _turnValue);
    // Drops roll and pitch and keeps only the turning about the vertical.
    rb->SetAngularVelocity(kUp * rb->AngularVelocity().y);

    rb->AddForce(-kUp * rb->Mass() * _gravityMassConvertion);
    for (const auto& wheel : wheelBodies) {
        // Each wheel is pressed with the whole mass, not its share: 5 per wheel for a mass of 10
        // at 0.5. A wheel that is gone is skipped.
        if (wheel) wheel->AddForce(-kUp * totalMass * _gravityMassConvertion);
    }
}
