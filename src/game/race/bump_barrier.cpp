#include "game/race/bump_barrier.h"

#include "engine/physics/collider.h"
#include "game/garage/assemble_manager.h"

namespace {

/// No vehicle reaches further than this from its origin.
constexpr float kVehicleReach = 15.0f;

/// The lesser level of the foremost wheels on the two sides.
WheelLevel FrontWheelLevel(const engine::Refs<Wheel>& wheels) {
    WheelLevel level = WheelLevel::Large;
    for (const int side : {kLeftSide, kRightSide}) {
        engine::Ref<Wheel> foremost;
        for (const auto& wheel : wheels) {
            if (wheel->side == side && (!foremost || wheel->location.y > foremost->location.y))
                foremost = wheel;
        }
        if (foremost) level = std::min(level, foremost->wheelLevel);
    }
    return level;
}

}  // namespace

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
