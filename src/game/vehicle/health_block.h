#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// The hit points of the cockpit or of one block.
class HealthBlock : public engine::Component {
public:
    float maxHealth = 100.0f;
    float health = 0.0f;  ///< 0 until `Init`, which the start of the race calls.

    // A hit raises these in this order.
    engine::Event<> onHealthIsZero;
    engine::Event<> onDamageTaken;
    engine::Event<float, float> onHealthUpdated;  ///< With the health and its maximum.

    float healthPercentage() const { return health / maxHealth; }
    bool isBroken() const { return health <= 0.0f; }

    /// Fills the health, the first time only.
    void Init();
    /// Ignored once broken.
    void TakeDamage(float damage);

private:
    bool initialized = false;
};
