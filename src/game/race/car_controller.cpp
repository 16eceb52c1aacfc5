/*
 * Drives the vehicle along the waypoint direction from the player's drag, and ends the level when
 * health or wheels run out. While the race is on, each physics step checks the ground, measures
 * speed, derives a target rotation from the steering and then applies force, tire angle and tilt
 * correction. Later stages read fields that earlier ones set, so their order matters. Apart from
 * this, the vehicle's origin can be moved over time to the middle of its wheels.
 */
#include "game/race/car_controller.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "foundation/progress/currency.h"
#include "foundation/progress/level_loader.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_handler.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_bounce_controller.h"
#include "game/race/car_environment_listener.h"
#include "game/race/car_forward_point_controller.h"
#include "game/vehicle/health_block_master.h"
#include "game/vehicle/speed_block_master.h"
#include "modules/input/drag_reporter.h"

namespace {

constexpr float kReferenceScreenHeight = 2400.0f;
constexpr float kDriveScale = 1000.0f;
constexpr float kGroundRayLength = 2.0f;  ///< From one unit above the origin.
constexpr float kMaxSteering = 90.0f;
constexpr float kMaxTireAngle = 30.0f;
constexpr float kFullTilt = 45.0f;
constexpr std::size_t kFewestWheels = 2;

constexpr int kFirstLevelWithStuckHint = 5;
constexpr float kStuckSpeed = 0.05f;  ///< Normalised, like the next.
constexpr float kUnstuckSpeed = 0.2f;
constexpr float kStuckSeconds = 2.0f;

}  // namespace

void CarController::OnCreate() {
    // Other components reach the vehicle through this pointer, so it is set before anything else
    // here.
    Instance = this;
    rb = Owner().Get<engine::RigidBody>();
    carBounceController = Owner().Get<CarBounceController>();
    healthBlockMaster = Owner().Get<HealthBlockMaster>();
    carEnvironmentListener = Owner().Get<CarEnvironmentListener>();
    speedBlockMaster = Owner().Get<SpeedBlockMaster>();
    healthBlockMaster->onHealthIsZero.Add(this, &CarController::OnOutOfHealth);
}

void CarController::OnFirstFrame() {
    carStarted = true;
    speedBlockMaster->Recalculate();
    CheckGround();
}

float CarController::InputHorizontal() const {
    // This check also guards the next line: a vertical input above zero means that both the
    // reporter and its current drag exist.
    if (InputVertical() == 0.0f) return 0.0f;
    const float pixels = _dragReporter->currentDrag->travelVecDelta().x;
    // Scaled by screen height, so that 10 pixels on a screen 1200 high count as much as 20 on one
    // 2400 high.
    return pixels * inputMult * kReferenceScreenHeight / engine::ScreenSize().y;
}

float CarController::InputVertical() const {
    return _dragReporter && _dragReporter->currentDrag ? 1.0f : 0.0f;
}

void CarController::OnPhysicsStep() {
    // Fail clears this flag, which stops all driving, steering and stuck detection from the next
    // step on.
    if (!raceInitialized) return;
    CheckGround();
    rb->AddForce(-engine::kUp * speedBlockMaster->GetVerticalForce() * kDownForceScale);
    MeasureSpeed();
    // Needs the velocity just measured, and sets the target rotation that Drive and TurnTires use.
    // It runs without a press too, so the target keeps following the waypoint while the body is
    // not being turned.
    Steer();
    inputForce = speedBlockMaster->GetForce() * engine::time::Delta() * kDriveScale;
    if (InputVertical() > 0.0f) Drive();
    TurnTires();
    CounterTilt();
    if (InputVertical() > 0.0f) pressed = true;
    // Standing still before the first press is waiting, not being stuck.
    if (pressed && LevelLoader::CurrentLevel() >= kFirstLevelWithStuckHint) CheckStuck();
}

void CarController::CheckGround() {
    const glm::vec3 up = GetTransform().Up();
    const auto hit =
        engine::physics::CastRay({GetTransform().Position() + up, -up}, kGroundRayLength, _groundLayer);
    // The ray reaches one unit below the origin along the vehicle's own up axis; ground further
    // off than that counts as air. A miss keeps the last ground point.
    speedBlockMaster->inAir = !hit;
    if (hit) lastGroundPoint = hit->point;
}

void CarController::MeasureSpeed() {
    // In local space z is forward speed. Reversing therefore clamps to a forward speed of 0, while
    // the overall speed also counts sideways and vertical motion.
    carVelocity = GetTransform().DirectionToLocal(rb->Velocity());
    normalizedSpeed = engine::Clamp01(glm::length(carVelocity) / maxSpeedForForceShifting);
    normalizedForwardSpeed = engine::Clamp01(carVelocity.z / maxSpeedForForceShifting);
}

void CarController::Steer() {
    const float dt = engine::time::Delta();
    float request = InputHorizontal();
    // Steering further out weakens with the angle already held: at 60 degrees only half the
    // request counts, at 90 none. Steering back toward the middle keeps its full strength.
    if (targetRotAngle * request > 0.0f) request *= std::max(std::cos(glm::radians(targetRotAngle)), 0.0f);
    finalTargetRotAngle = std::clamp(finalTargetRotAngle + request * dt, -kMaxSteering, kMaxSteering);

    const float momentum = engine::Clamp01(glm::length(carVelocity) / maxExpectedSpeed);
    const float maxTurn = maxRotRateByMomentum.At(momentum) * maxAnglePerSecond * dt;
    // The held angle chases the requested one no faster than the curve allows at the present
    // speed, so a sudden swipe cannot snap the vehicle round.
    targetRotAngle = engine::MoveTowards(targetRotAngle, finalTargetRotAngle, maxTurn);
    // What the held angle has not caught up with fades away. With 20 degrees left, a decay rate of
    // 2 and a step of 0.02 seconds, the request loses 0.8 degrees, so an old swipe does not go on
    // turning the vehicle at length.
    finalTargetRotAngle -= (finalTargetRotAngle - targetRotAngle) * angleDecayRate * dt;

    targetRotation = engine::LookRotation(CarForwardPointController::Instance->WaypointDirection()) *
                     engine::AngleAxis(targetRotAngle, engine::kUp);
}

void CarController::Drive() {
    const float dt = engine::time::Delta();
    rb->MoveRotation(engine::Slerp(rb->Rotation(), targetRotation, lerpRateTargetRot * dt));

    const float shiftRate = engine::Lerp(forceShiftMultiplier_OnZeroSpeed, forceShiftMultiplier_OnMaxSpeed,
                                         forceShiftCurve.At(normalizedSpeed));
    // The push turns toward the facing at a limited rate instead of following it at once, so the
    // vehicle can slide through a turn. The rate depends on normalised speed.
    currentForceDirection =
        engine::RotateTowards(currentForceDirection, GetTransform().Forward(), shiftRate * dt, 1.0f);
    rb->AddForce(currentForceDirection * inputForce, engine::ForceMode::Acceleration);
}

void CarController::TurnTires() {
    // This is the signed angle from the wanted heading to the actual one. It is negated below so
    // that the tires point to where the body has yet to turn; a body 50 degrees behind shows them
    // at the limit of 30.
    const float lag = engine::SignedAngle(engine::Flattened(targetRotation * engine::kForward),
                                          engine::Flattened(GetTransform().Forward()), GetTransform().Up());
    tireRotation =
        rb->Rotation() * engine::AngleAxis(-std::clamp(lag, -kMaxTireAngle, kMaxTireAngle), engine::kUp);
}

void CarController::CounterTilt() {
    const auto counter = [this](glm::vec3 axis, float eulerAngle) {
        // Euler angles may run up to 360, so 350 has to be read as a tilt of -10; the torque then
        // acts in the positive sense, back toward level. At 22.5 degrees the curve is read at 0.5.
        const float tilt = engine::DeltaAngle(0.0f, eulerAngle);
        const float strength = tiltFixMult.At(std::abs(tilt) / kFullTilt) * tiltFixMag;
        rb->AddTorque(axis * -engine::Sign(tilt) * strength, engine::ForceMode::VelocityChange);
    };
    const glm::vec3 euler = engine::ToEuler(rb->Rotation());
    counter(GetTransform().Forward(), euler.z);
    counter(GetTransform().Right(), euler.x);
}

void CarController::CheckStuck() {
    UIHandler& ui = *LevelManager::Instance->UI;
    if (normalizedForwardSpeed >= kStuckSpeed) {
        timer = 0.0f;
        stucked = false;
        // Between the two speeds the timer restarts but the panel stays as it is, so a vehicle
        // that barely creeps does not make it flicker.
        if (normalizedForwardSpeed > kUnstuckSpeed) ui.HideRestartPanel();
        return;
    }
    timer += engine::time::Delta();
    // The flag lets the panel be requested once per standstill, not in every step after the two
    // seconds.
    if (timer <= kStuckSeconds || stucked) return;
    stucked = true;
    ui.ShowRestartPanel();
}

void CarController::RecalculatePivot(float spanT) {
    const auto& wheels = AssembleManager::Instance->wheels;
    if (wheels.empty()) return;
    glm::vec3 sum;
    for (const auto& wheel : wheels) sum += engine::Flattened(wheel->GetTransform().LocalPosition());
    totalOffset = sum / float(wheels.size());
    // The root moves opposite to the wheels' mean position, which brings that mean to the origin.
    // Wheels at z 3 and -1 have a mean of 1, so the root goes to z -1.
    finalLocal = -totalOffset;
    // An earlier shift may still be running; two at once would both keep moving the root. The new
    // one starts from wherever the root is now.
    pivotRoutine.Stop();
    pivotRoutine = StartRoutine(Recentre(spanT));
}

engine::Routine CarController::Recentre(float spanT) {
    const glm::vec3 initial = root->LocalPosition();
    const float startTime = engine::time::Now();
    float progress = 0.0f;
    // With a span of zero the loop is skipped, so nothing is divided by zero and the pivot moves
    // at once. After a longer span the last call below lands exactly on the goal, whatever the
    // frame times added up to.
    while (engine::time::Now() - startTime < spanT) {
        progress = engine::Clamp01(progress + engine::time::Delta() / spanT);
        ShiftPivot(engine::Lerp(initial, finalLocal, progress));
        co_await engine::NextFrame();
    }
    ShiftPivot(finalLocal);
}

void CarController::ShiftPivot(glm::vec3 rootPosition) {
    // The vehicle moves against its root, so that no part moves in the world: only the origin that the
    // vehicle turns about and is pushed at does.
    const glm::vec3 before = root->Position();
    root->SetLocalPosition(rootPosition);
    GetTransform().Translate(before - root->Position(), engine::Space::World);
    for (const auto& wheel : AssembleManager::Instance->wheels) {
        // The anchors are measured from the vehicle's origin, so they must shift along with the
        // root; otherwise the joints would drag the wheels away from their places.
        wheel->Owner().Get<engine::Joint>()->SetConnectedAnchor(wheel->connectedAnchorValue + rootPosition);
    }
}

void CarController::AddPartAsCriticallyDamaged(engine::Ref<Part> part) {
    // A part is listed once however often it is reported, so a single removal clears it.
    if (std::ranges::count(criticallyDamagedParts, part) == 0) criticallyDamagedParts.push_back(part);
}

void CarController::RemovePartFromCriticallyDamaged(engine::Ref<Part> part) {
    std::erase(criticallyDamagedParts, part);
}

void CarController::ReportLostWheel(const Wheel& /*wheel*/) {
    // Judged by the list as it stands at the call: a lost wheel that is still in it is counted.
    // One wheel left fails the level.
    if (AssembleManager::Instance->wheels.size() < kFewestWheels) Fail();
}

void CarController::OnOutOfHealth() {
    Fail();
}

void CarController::Fail() {
    // Cleared before the failure is reported, so that whatever reacts to the report already finds
    // the race over.
    raceInitialized = false;
    LevelManager::Instance->LevelFailed();
}

void CarController::KillBonus(int value) {
    Currency::Transaction(value, TransactionMode::Instant);
}
