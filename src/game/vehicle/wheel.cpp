/*
 * Links a wheel's physics to the race: it reports suspension impacts, helps the car over bumps,
 * passes contacts to the environment listener and tracks water. The physics handlers do nothing
 * before the car starts or after the wheel is knocked off. They reach the car through the
 * controller that OnFirstFrame looks up.
 */
#include "game/vehicle/wheel.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/race/bump_identifier.h"
#include "game/race/car_bounce_controller.h"
#include "game/race/car_controller.h"
#include "game/race/car_environment_listener.h"
#include "game/vehicle/speed_block_master.h"

namespace {

constexpr float kClimbAcceleration = 10.0f;
constexpr float kLightnessEachSecond = 5.0f;

bool IsWater(const engine::Collider& collider) {
    return collider.Owner().tag == "Water";
}

}  // namespace

void Wheel::OnFirstFrame() {
    lastPosition = GetTransform().LocalPosition().y;
    carController = CarController::Instance;
    speedBlock = Owner().Get<SpeedBlock>();
}

bool Wheel::IsRacing() const {
    return carController && carController->CarStarted() && !isKnockedOff;
}

void Wheel::OnPhysicsStep() {
    if (!IsRacing()) return;
    const glm::vec3 place = GetTransform().LocalPosition();
    // Only turning points matter, and an unchanged height keeps the direction. Heights 0, 0.2,
    // 0.1, -0.1, 0 set topG to 0.2 and bottomG to -0.1, and report an impact of 0.3.
    if (goingUp && place.y < lastPosition) {
        goingUp = false;
        topG = lastPosition;
    } else if (!goingUp && place.y > lastPosition) {
        goingUp = true;
        bottomG = lastPosition;
        carController->carBounceController->ReportNewImpact(place, topG - bottomG);
    }
    lastPosition = place.y;
}

void Wheel::OnCollisionEnter(const engine::Collision& collision) {
    if (IsRacing()) carController->carEnvironmentListener->OnCollisionEnter_Core(collision);
}

void Wheel::OnCollisionStay(const engine::Collision& collision) {
    if (!IsRacing() || collision.other->Owner().tag != "Bump") return;
    const auto bump = BumpIdentifier::bumps->find(collision.other);
    if (bump == BumpIdentifier::bumps->end() || wheelLevel < bump->second) return;

    const glm::vec3 upAndOver = engine::kUp + carController->GetTransform().Forward();
    // Scaled by the input, so without throttle there is no lift.
    carController->rb->AddForceAtPoint(upAndOver * kClimbAcceleration * carController->InputVertical(),
                                       GetTransform().Position(), engine::ForceMode::Acceleration);
    // One wheel gains 5 a second against a decay of 2, so lightness nears its cap of 0.85 in about
    // 0.3 seconds.
    carController->speedBlockMaster->AddTireLightnessBuff(engine::time::PhysicsStep() * kLightnessEachSecond);
}

void Wheel::OnTriggerEnter(engine::Collider& other) {
    if (!IsRacing()) return;
    carController->carEnvironmentListener->OnTriggerEnter_Core(other);
    if (!IsWater(other)) return;
    ReportWater(true);
    const engine::Transform& car = carController->GetTransform();
    // The side flips the sideways part, so the spray points away from the car on either side.
    const glm::vec3 outAndBack = car.Right() * float(side) - car.Forward() + car.Up();
    waterParticle->GetTransform().SetRotation(engine::LookRotation(outAndBack, car.Up()));
}

void Wheel::OnTriggerStay(engine::Collider& other) {
    if (IsRacing()) carController->carEnvironmentListener->OnTriggerStay_Core(other);
}

void Wheel::OnTriggerExit(engine::Collider& other) {
    if (!IsRacing()) return;
    carController->carEnvironmentListener->OnTriggerExit_Core(other);
    if (IsWater(other)) ReportWater(false);
}

void Wheel::OnPartKnockedOff() {
    carController->ReportLostWheel(*this);
    // The wheel no longer counts as racing here, so OnTriggerExit would not clear its water
    // report. Without this the car could stay in water for good.
    ReportWater(false);
}

void Wheel::ReportWater(bool on) {
    SetInWater(on);
    carController->speedBlockMaster->ReportBlockInWater(speedBlock, on);
}

void Wheel::SetInWater(bool on) {
    inWater = on;
    if (on) {
        waterParticle->Play();
    } else {
        waterParticle->Stop();
    }
}
