/*
 * Shows a coin's gain, flies the coin to the counter and pays its value to the car on arrival.
 * GoToHUD starts a tween whose progress drives Fly, and Fly ends the flight by paying, raising
 * onArrived and destroying the coin. The spawner listens to a health stat while enabled.
 */
#include "game/combat/coin_collectable.h"

#include "game/race/car_controller.h"
#include "game/race/coin_position_marker.h"
#include "game/race/player_effects_controller.h"
#include "modules/stats/health_stat_controller.h"

namespace Game::Scripts {
namespace {

constexpr float kArrivalRadius = 1.0f;

}  // namespace

void CoinCollectableComponent::GoToHUD() {
    if (_tweenForGoingToHUD.IsPlaying()) return;
    PlayerEffectsController::ShowCashGainNow(GetTransform().Position(),
                                             static_cast<float>(_collectableAsset->Value()));
    _initialScale = _meshTransform->LocalScale();
    _tweenForGoingToHUD = engine::tween::Value(*this, 0.0f, 1.0f, _durationForReachingCoinHUD,
                                               std::bind_front(&CoinCollectableComponent::Fly, this))
                              .Start();
}

void CoinCollectableComponent::OnSpawned() {
    if (_collectOnHUDOnSpawned) GoToHUD();
}

void CoinCollectableComponent::Fly(float progress) {
    // Read anew at each step, so the coin follows a counter that moves.
    const glm::vec3 destination = CoinPositionMarker::Instance->CoinDestinationPosition();
    const glm::vec3 position = engine::MoveTowards(GetTransform().Position(), destination, progress);
    GetTransform().SetPosition(position);
    // With the default settings, a mesh of scale 1 is at 0.55 when progress is 0.5.
    _meshTransform->SetLocalScale(engine::Lerp(_initialScale, _initialScale * _downScaleOnHittingCoinHUD,
                                               progress / _acceptedDistance));
    // Either enough progress or closeness ends the flight. Progress stops at 1, so with a larger
    // _acceptedDistance closeness alone could end it.
    if (progress < _acceptedDistance && glm::distance(position, destination) > kArrivalRadius) return;

    CarController::Instance->KillBonus(_collectableAsset->Value());
    onArrived.Raise();
    engine::Destroy(Owner());
}

void CoinCollectableSpawnComponent::OnEnable() {
    _healthStatControllerReference->OnHealthZeroEvent.Add(this, &CoinCollectableSpawnComponent::OnDied);
}

void CoinCollectableSpawnComponent::OnDisable() {
    if (!_healthStatControllerReference) return;
    _healthStatControllerReference->OnHealthZeroEvent.Remove(this, &CoinCollectableSpawnComponent::OnDied);
}

}  // namespace Game::Scripts
