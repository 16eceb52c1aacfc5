#pragma once

#include "modules/collectables/collectable_asset.h"
#include "modules/relays/on_trigger_event.h"

namespace engine {
class RigidBody;
}

namespace Project::Collectable {

/// A pickup that homes in on a collector that comes within its range. Its object needs a body, a sphere
/// collider and an `OnTriggerEventListener`.
class CollectableComponent : public OnTriggerEvent {
public:
    std::shared_ptr<const CollectableAsset> _collectableAsset;
    bool _destroyOnHittingCollector = false;
    engine::LayerMask _collectableLayer;         ///< Of the collectors.
    float _forwardVelocity = 0.0f;               ///< Both its acceleration and its top speed.
    engine::Ref<engine::Collider> _fbxCollider;  ///< A solid one, if it has any; off while it homes.

    engine::BindableEvent<> OnReachedColliderEvent;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnterCallback(engine::Collider& other) override;
    void OnTriggerExitCallback(engine::Collider& other) override;

    /// The last step of its creation.
    virtual void OnSpawned() = 0;
    virtual void OnReachedToCollector(engine::Collider& collector) = 0;

private:
    void SetCollector(engine::Ref<engine::Collider> collector);

    bool _hasReachedCollector = false;
    float _reachDistance = 0.0f;
    engine::Ref<engine::RigidBody> _rigidbodyReference;
    engine::Ref<engine::Collider> _collectorCollider;
    engine::Ref<engine::Transform> _collectorTransform;
};

/// Makes pickups at its own position, one after another.
class CollectableSpawnComponent : public engine::Component {
public:
    static constexpr int kDefaultNumber = -1;

    IntReference _defaultNumberOfSpawn;
    std::shared_ptr<const CollectableAsset> _collectableAsset;
    float _spawnInterval = 0.1f;  ///< Game seconds.

    /// If the spawner is gone when a pickup is due, that appears where the spawner is now.
    void Spawn(int numberOfSpawn = kDefaultNumber);

protected:
    virtual void OnSpawnedCollectables(CollectableComponent& collectable) = 0;
};

}  // namespace Project::Collectable
