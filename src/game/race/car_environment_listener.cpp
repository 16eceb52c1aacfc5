/*
 * Turns contacts into game effects: a collision costs health and may throw a spark, a damage zone
 * hurts by the vehicle's speed, a pad gives a speed buff and the finish trigger ends the race. The
 * hazards work out the damage themselves; this code finds them through the parents of the collider
 * that was touched.
 */
#include "game/race/car_environment_listener.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/flow/level_manager.h"
#include "game/race/car_controller.h"
#include "game/race/damage_physics.h"
#include "game/race/player_effects_controller.h"
#include "game/vehicle/speed_block_master.h"

namespace {

constexpr float kKickSpeed = 50.0f;

}  // namespace

void CarEnvironmentListener::OnCreate() {
    carController = Owner().Get<CarController>();
}

void CarEnvironmentListener::OnPhysicsStep() {
    // The body and several wheels can report the same pad in one step. Clearing the flag here lets
    // one charge through per step.
    boosted = false;
    if (engine::input::KeyWentDown(engine::Key::J)) {
        carController->rb->AddForce(engine::kUp * kKickSpeed, engine::ForceMode::VelocityChange);
    }
}

void CarEnvironmentListener::OnCollisionEnter_Core(const engine::Collision& collision) {
    const engine::SceneObject& other = collision.other->Owner();
    if (!collisionDamageLayer.Contains(other.Layer())) return;
    const auto hazard = other.GetInParents<DamagePhysics>();
    if (!hazard) return;
    const float damage = hazard->ReportCollision(glm::length(collision.relativeVelocity), collision.own);
    if (damage > 0.0f) PlayerEffectsController::ShowCollisionSpark(collision.point, damage);
}

void CarEnvironmentListener::OnTriggerEnter_Core(engine::Collider& other) {
    if (other.Owner().tag != "Ending") return;
    // Cleared before the level is told, so that whatever runs on completion already finds the race
    // over.
    carController->raceInitialized = false;
    LevelManager::Instance->LevelCompleted();
}

void CarEnvironmentListener::OnTriggerStay_Core(engine::Collider& other) {
    const engine::SceneObject& area = other.Owner();
    if (area.tag == "DamageZone") {
        const auto hazard = area.GetInParents<DamagePhysics>();
        if (hazard) hazard->ReportTrigger(glm::length(carController->carVelocity));
    } else if (area.tag == "Boost" && !boosted) {
        const auto pad = area.GetInParents<SpeedModifier>();
        // Leaves the flag unset, so another pad can still charge the vehicle in this step.
        if (!pad) return;
        boosted = true;
        carController->speedBlockMaster->AddSpeedBuffByModForThisFrame(*pad);
    }
}
