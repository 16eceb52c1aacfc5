/*
 * Each physics step, casts rays from all parts to both sides of the track and shifts the body
 * sideways by the difference in overreach.
 */
#include "game/race/wall_guard.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"
#include "game/race/car_forward_point_controller.h"

namespace {

/// Rays start this far inside a part, so that they also find a wall that it is already through.
constexpr float kRunUp = 3.0f;

}  // namespace

void WallGuard::OnPhysicsStep() {
    const CarController& car = *CarController::Instance;
    if (!car.raceInitialized) return;
    const glm::vec3 along = CarForwardPointController::Instance->WaypointDirection();
    // Taken from the track's direction and not the body's, so the shift does not push the vehicle
    // along the track.
    const glm::vec3 right = engine::LookRotation(along) * engine::kRight;
    // At 0.2 too deep on the left and 0.05 on the right, it moves 0.15 to the right.
    const float shift = Overreach(-right) - Overreach(right);
    if (shift != 0.0f) car.rb->MovePosition(car.rb->Position() + right * shift);
}

float WallGuard::Overreach(glm::vec3 outward) const {
    const float reach = kRunUp + clearance;
    float deepest = 0.0f;
    const auto measure = [&](const auto& parts) {
        for (const auto& part : parts) {
            const engine::Ray ray{part->GetTransform().Position() - outward * kRunUp, outward};
            const auto hit = engine::physics::CastRay(ray, reach, walls);
            // With a clearance of 0.4 the reach is 3.4. A hit at 3.1 puts the wall 0.1 from the
            // part's middle, which is 0.3 too near.
            if (hit) deepest = std::max(deepest, reach - hit->distance);
        }
    };
    const AssembleManager& am = *AssembleManager::Instance;
    measure(am.wheels);
    measure(am.blocks);
    measure(am.weapons);
    return deepest;
}
