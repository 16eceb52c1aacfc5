#include "game/race/bump_barrier.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"

namespace {

/// No vehicle reaches further than this from its origin.
constexpr float kVehicleReach = 15.0f;
/// Seconds for which a touch is remembered: longer than a body takes to fall asleep.
constexpr float kTouchMemory = 3.0f;
/// Normalised, as the driving model measures it.
constexpr float kStandingSpeed = 0.05f;

/// The lesser level of the foremost wheels on the two sides.
WheelLevel FrontWheelLevel(const engine::Refs<Wheel>& wheels) {
    WheelLevel level = WheelLevel::Large;
    for (const int side : {kLeftSide, kRightSide}) {
        engine::Ref<Wheel> foremost;
        for (const auto& wheel : wheels) {
            if (wheel->side != side) continue;
            // Of wheels side by side in the front row, the largest, which the player sees leading.
            if (!foremost || wheel->location.y > foremost->location.y ||
                (wheel->location.y == foremost->location.y && wheel->wheelLevel > foremost->wheelLevel))
                foremost = wheel;
        }
        if (foremost) level = std::min(level, foremost->wheelLevel);
    }
    return level;
}

}  // namespace

bool BumpBarrier::HoldsVehicle() const {
    const auto car = CarController::Instance;
    return car && car->NormalizedForwardSpeed() < kStandingSpeed &&
           engine::time::Now() - touchedAt < kTouchMemory && Owner().Get<engine::Collider>()->IsEnabled();
}

void BumpBarrier::OnCollisionStay(const engine::Collision& contact) {
    const auto body = contact.other->Body();
    const auto car = CarController::Instance;
    if (!body || !car || !car->raceInitialized) return;
    const auto& wheels = AssembleManager::Instance->wheels;
    if (body == car->rb || std::ranges::any_of(wheels, [&](const auto& wheel) { return wheel->rb == body; }))
        touchedAt = engine::time::Now();
}

void BumpBarrier::OnPhysicsStep() {
    const auto am = AssembleManager::Instance;
    if (!am) return;
    engine::Collider& barrier = *Owner().Get<engine::Collider>();
    if (FrontWheelLevel(am->wheels) >= minimumWheelLevel) {
        barrier.SetEnabled(false);
    } else if (glm::distance(am->carBody->Position(), GetTransform().Position()) > kVehicleReach) {
        // It must not close on a vehicle that loses its front wheels halfway over.
        barrier.SetEnabled(true);
    }
}
