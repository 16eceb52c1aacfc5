/*
 * Each frame of the race, rolls every wheel by the vehicle's forward speed and steers the front
 * ones.
 */
#include "game/race/tire_handler.h"

#include "engine/render/mesh_renderer.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"

namespace {

// For each unit a second of the vehicle's speed.
constexpr float kTreadScroll = 0.04f;
constexpr float kDegreesEachFrame = 0.32f;

void Roll(Wheel& wheel, float speed) {
    if (wheel.ID == part_id::kTreads) {
        // Treads scroll their texture instead of rotating. The rate tops out at 25 units a second,
        // where 25 * 0.04 reaches 1.
        wheel.treads->OwnMaterial().SetFloat(engine::property::kScrollSpeed,
                                             -engine::Clamp01(speed * kTreadScroll));
        return;
    }
    engine::Transform& mesh = *wheel.mesh;
    mesh.RotateAround(mesh.Position(), mesh.Right() * float(wheel.side), speed * kDegreesEachFrame);
}

// Wheels with a negative `side` get an extra half turn, applied before the steering, so that they
// face outward.
void Turn(Wheel& wheel, glm::quat rotation) {
    const glm::vec3 facing(0.0f, wheel.side < 0 ? 180.0f : 0.0f, 0.0f);
    wheel.tire->SetRotation(rotation * engine::FromEuler(facing));
}

}  // namespace

void TireHandler::OnFrame() {
    const CarController& cc = *CarController::Instance;
    if (!cc.raceInitialized) return;
    for (const auto& wheel : AssembleManager::Instance->wheels) {
        Roll(*wheel, cc.carVelocity.z);
        // Only wheels in rows ahead of row 0 steer.
        if (wheel->location.y > 0) Turn(*wheel, cc.tireRotation);
    }
}
