/*
 * Treats the health of the cockpit and blocks as one pool. A hit on the whole is split among the
 * blocks, and each block's update event brings the total up to date, so hits made on a single
 * block count as well.
 */
#include "game/vehicle/health_block_master.h"

#include "game/vehicle/health_block.h"
#include "game/vehicle/vehicle.h"

namespace {

/// The cockpit, then the blocks.
engine::Refs<Part> BodyParts(const Vehicle& vehicle) {
    engine::Refs<Part> parts(vehicle.blocks.begin(), vehicle.blocks.end());
    if (vehicle.cockpit) parts.insert(parts.begin(), vehicle.cockpit);
    return parts;
}

}  // namespace

void HealthBlockMaster::OnCarStart() {
    blocks.clear();
    maxHealth = 0.0f;
    for (const auto& part : BodyParts(*vehicle)) {
        HealthBlock& block = *part->Owner().Get<HealthBlock>();
        block.Init();
        block.onHealthUpdated.Add(this, &HealthBlockMaster::ChangeTotalHealth);
        blocks.emplace_back(block);
        maxHealth += block.maxHealth;
    }
    currentHealth = maxHealth;
}

void HealthBlockMaster::TakeDamage(float damage) {
    if (isDead()) return;
    // Worked out before the loop, since each block's event changes currentHealth. With blocks at
    // 100 and 50, a hit of 30 gives a share of 0.2, so they lose 20 and 10.
    const float share = damage / currentHealth;
    for (const auto& block : blocks) block->TakeDamage(share * block->health);
}

void HealthBlockMaster::OnPartCountChanged() {
    maxHealth = 0.0f;
    for (const auto& part : BodyParts(*vehicle)) {
        if (const auto block = part->Owner().Get<HealthBlock>()) {
            maxHealth += block->maxHealth;
        } else {
            engine::log::Error("HealthBlockMaster: OnPartCountChanged: HealthBlock not found {}",
                               part->Owner().name);
        }
    }
    // Assumes full health; no block is initialized or subscribed to here.
    currentHealth = maxHealth;
}

void HealthBlockMaster::ChangeTotalHealth(float /*blockHealth*/, float /*blockMaxHealth*/) {
    // Stops further updates once the total is gone, so onHealthIsZero is not raised again.
    if (isDead()) return;
    currentHealth = 0.0f;
    for (const auto& block : blocks) currentHealth += block->health;
    onHealthChanged.Raise(currentHealth, maxHealth);
    if (isDead()) onHealthIsZero.Raise();
}
