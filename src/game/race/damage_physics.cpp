/*
 * Works out what a hazard costs the vehicle. Collisions and triggers first settle who pays, then
 * pass one shared cooldown check, and then the profile turns speed into damage. A block pays as
 * much as it has and the vehicle's pool pays the rest, while a central hit goes straight to the
 * pool.
 */
#include "game/race/damage_physics.h"

#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "foundation/helpers/string_extender.h"
#include "game/garage/assemble_manager.h"
#include "game/race/car_controller.h"
#include "game/race/player_effects_controller.h"
#include "game/vehicle/health_block.h"
#include "game/vehicle/health_block_master.h"

namespace {

// Scans the cells for the closest block, skipping empty ones. On a tie the first one found stays;
// the result is null when no cell holds a block.
engine::Ref<Part> BodyPartNearest(glm::vec3 point) {
    engine::Ref<Part> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const auto& [location, cell] : AssembleManager::Instance->cells) {
        if (!cell.block) continue;
        const float distance = glm::distance(cell.block->GetTransform().Position(), point);
        if (distance >= least) continue;
        least = distance;
        nearest = cell.block;
    }
    return nearest;
}

}  // namespace

float DamagePhysics::ReportCollision(float speedMag, engine::Ref<engine::Collider> carCollider) {
    engine::Ref<Part> part = carCollider->Owner().GetInParents<Part>();
    if (!part || part->isKnockedOff || part->type == PartType::Weapon) return 0.0f;
    if (const auto wheel = part.As<Wheel>()) part = wheel->root;
    return Damage(speedMag, *part->Owner().Get<HealthBlock>(), carCollider->GetTransform());
}

float DamagePhysics::ReportTrigger(float speedMag) {
    if (!profile) {
        StringExtender::Debug(Owner().name + " no profile", engine::colors::kRed);
        return 0.0f;
    }
    CarController& car = *CarController::Instance;
    if (profile->isCentralDamage) return CentralDamage(speedMag, *car.healthBlockMaster);
    const auto part = BodyPartNearest(GetTransform().Position());
    return part ? Damage(speedMag, *part->Owner().Get<HealthBlock>(), car.GetTransform()) : 0.0f;
}

float DamagePhysics::Damage(float speedMag, HealthBlock& hpBlock, engine::Ref<engine::Transform> lossPoint) {
    if (!TryStrike()) return 0.0f;
    const float damage = profile->Damage(speedMag);
    if (profile->isLogEnabled) {
        StringExtender::Debug(engine::Format("Dealing {0} = {1}", profile->name, speedMag),
                              engine::colors::kCyan);
    }
    // Must be taken before the block's health is reduced. With 30 damage on a block with 20
    // health, the block is charged 20, the pool 10, and the number shown is -30.
    const float excess = damage - hpBlock.health;
    hpBlock.TakeDamage(std::min(damage, hpBlock.health));
    if (excess > 0.0f) CarController::Instance->healthBlockMaster->TakeDamage(excess);
    PlayerEffectsController::ShowHPLoss(lossPoint, -damage);
    return damage;
}

float DamagePhysics::CentralDamage(float speedMag, HealthBlockMaster& hpMaster) {
    if (!TryStrike()) return 0.0f;
    const float damage = profile->Damage(speedMag);
    hpMaster.TakeDamage(damage);
    PlayerEffectsController::ShowHPLoss({}, -damage);
    return damage;
}

bool DamagePhysics::TryStrike() {
    // The timer is empty until the first hit, which therefore lands at once. It belongs to the
    // hazard, not to the part, so two parts that touch one hazard within the cooldown count as a
    // single hit.
    if (!profile || (qtimer && qtimer->TimeLeft() > 0.0f)) return false;
    qtimer.emplace(profile->damageCooldown, engine::time::Now());
    return true;
}

void PhysicsDistributor::OnFirstFrame() {
    const int wallLayer = engine::LayerNamed("Wall");
    // Runs once, so a wall collider created later gets no hazard from here.
    for (const auto& collider : engine::FindAll<engine::Collider>()) {
        engine::SceneObject& object = collider->Owner();
        if (object.Layer() == wallLayer) object.Add<DamagePhysics>().profile = wallDamageProfile;
    }
}
