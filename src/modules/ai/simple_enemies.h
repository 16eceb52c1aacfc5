#pragma once

#include "foundation/values/references.h"
#include "modules/ai/base_ai.h"

class StationaryEnemy : public BaseAI {};

/// Once spawned, it swings a child of its own from side to side.
class LeftRightPatrolEnemy : public BaseAI {
public:
    float _horizontalDisplacement = 0.0f;  ///< Half the width of the patrol.
    float _velocity = 0.0f;                ///< Units a second.
    engine::Ref<engine::Transform> _movingObject;

protected:
    void OnSpawned() override { _isStartedPetroling = true; }
    void OnFrame() override;

private:
    bool _isStartedPetroling = false;
    float _currentHorizontalDisplacement = 0.0f;
    float _direction = 1.0f;
};

/// An obstacle that can be destroyed.
class StationaryObstacleOnMultiplier : public BaseAI {
public:
    TagReference _playerTag;
    float _obstacleHealth = 10.0f;  ///< Its maximum health, if that is more than the stat's base value.

    /// Whether the player has run into it.
    bool HasInteracted() const { return _hasInteracted; }
    /// Destroys the obstacle. Bind it to the health's zero event.
    void OnHealthZeroCallback(HealthStatController& health);

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _hasInteracted = false;
};
