#pragma once

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "modules/collectables/collectable_component.h"

class HealthStatController;

namespace Game::Scripts {

class CoinCollectableAsset : public Project::Collectable::CollectableAsset {
public:
    IntReference _coinValue;
    FloatReference _coinRange;

protected:
    int SetCollectableValue() const override { return _coinValue; }
    float SetCollectionRange() const override { return _coinRange; }
};

/// A coin that flies to the counter, and is paid when it gets there.
class CoinCollectableComponent : public Project::Collectable::CollectableComponent {
public:
    bool _collectOnHUDOnSpawned = true;        ///< Otherwise it waits for a collector.
    float _downScaleOnHittingCoinHUD = 0.1f;   ///< The factor on the mesh's scale at the end of the flight.
    float _acceptedDistance = 1.0f;            ///< The progress of the flight at which it counts as arrived.
    float _durationForReachingCoinHUD = 1.0f;  ///< Game seconds.
    engine::Ref<engine::Transform> _meshTransform;

    engine::BindableEvent<> onArrived;  ///< At the counter, as it is paid.

    /// Shows the gain and sets off, unless it is on its way already.
    void GoToHUD();

protected:
    void OnDisable() override { _tweenForGoingToHUD.Kill(); }
    void OnSpawned() override;
    void OnReachedToCollector(engine::Collider&) override { GoToHUD(); }

private:
    void Fly(float progress);

    glm::vec3 _initialScale;
    engine::TweenHandle _tweenForGoingToHUD;
};

/// Drops one coin for each death.
class CoinCollectableSpawnComponent : public Project::Collectable::CollectableSpawnComponent {
public:
    engine::Ref<HealthStatController> _healthStatControllerReference;

    void OnDied(HealthStatController&) { Spawn(1); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSpawnedCollectables(Project::Collectable::CollectableComponent&) override {}
};

}  // namespace Game::Scripts
