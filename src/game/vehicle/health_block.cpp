/*
 * Keeps one part's health, clamped to 0 before any listener hears of a hit, and ignores hits after
 * that.
 */
#include "game/vehicle/health_block.h"

void HealthBlock::Init() {
    if (initialized) return;
    health = maxHealth;
    initialized = true;
}

void HealthBlock::TakeDamage(float damage) {
    if (isBroken()) return;
    health -= damage;
    if (isBroken()) {
        health = 0.0f;
        onHealthIsZero.Raise();
    }
    onDamageTaken.Raise();
    onHealthUpdated.Raise(health, maxHealth);
}
