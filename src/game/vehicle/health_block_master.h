#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class HealthBlock;
class Vehicle;

/// The health of the whole vehicle: the sum of its cockpit's and its blocks'.
class HealthBlockMaster : public engine::Component {
public:
    engine::Ref<engine::Transform> hpBarPosition;  ///< Where the race's health bar hangs.
    engine::Ref<Vehicle> vehicle;                  ///< Whose cockpit and blocks make the pool.
    float maxHealth = 0.0f;
    float currentHealth = 0.0f;

    engine::Event<float, float> onHealthChanged;  ///< With the health and its maximum.
    engine::Event<> onHealthIsZero;

    float healthPercentage() const { return currentHealth / maxHealth; }
    bool isDead() const { return currentHealth <= 0.0f; }

    /// Builds the pool from the parts that go into the race, and fills their health.
    void OnCarStart();
    /// Spreads the damage over the parts in proportion to their health.
    void TakeDamage(float damage);
    /// Makes the maximum that of the parts fitted now. The pool reads as full until the next hit.
    void OnPartCountChanged();

private:
    void ChangeTotalHealth(float blockHealth, float blockMaxHealth);

    engine::Refs<HealthBlock> blocks;  ///< Those that have fallen off stay, without health.
};
