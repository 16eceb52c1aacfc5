/*
 * Swings a patrolling child by frame time, and gives an obstacle its health, its player contact
 * flag and its destruction.
 */
#include "modules/ai/simple_enemies.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "modules/stats/health_stat_controller.h"

void LeftRightPatrolEnemy::OnFrame() {
    if (!_isStartedPetroling) return;
    // The direction is set, not toggled: with a half width of 2, a position of 2.1 gives -1, and a
    // short step back to 2.05 leaves it at -1.
    if (_currentHorizontalDisplacement >= _horizontalDisplacement) {
        _direction = -1.0f;
    } else if (_currentHorizontalDisplacement <= -_horizontalDisplacement) {
        _direction = 1.0f;
    }
    _currentHorizontalDisplacement += _velocity * _direction * engine::time::Delta();
    _movingObject->SetLocalPosition(engine::kRight * _currentHorizontalDisplacement);
}

void StationaryObstacleOnMultiplier::OnHealthZeroCallback(HealthStatController& health) {
    health.OnHealthZeroEvent.Remove(this, &StationaryObstacleOnMultiplier::OnHealthZeroCallback);
    engine::Destroy(Owner());
}

void StationaryObstacleOnMultiplier::OnFirstFrame() {
    BaseAI::OnFirstFrame();
    _hasInteracted = false;
    // Only the shortfall is added: for a health of 10, a base of 4 gives 6 and a base of 15 gives
    // 0.
    _healthStatController->SetAdditionalStatValue(
        std::max(0.0f, _obstacleHealth - _healthStatController->BaseStatValue()));
}

void StationaryObstacleOnMultiplier::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().tag == _playerTag.Value()) _hasInteracted = true;
}
