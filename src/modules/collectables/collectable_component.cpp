/*
 * Pulls a pickup toward a collector that has entered its trigger sphere, and spawns pickups one
 * after another. The trigger callbacks take or drop the collector through `SetCollector`, which
 * also switches gravity and the solid collider; the physics step then steers toward it and reports
 * the arrival. `OnCreate` must come first, since the steps and callbacks use the body it fetches.
 */
#include "modules/collectables/collectable_component.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"

namespace Project::Collectable {
namespace {

/// A pickup has arrived when it is this many seconds of its top speed away.
constexpr float kReachSeconds = 0.03f;

}  // namespace

void CollectableComponent::OnCreate() {
    OnTriggerEvent::OnCreate();
    _rigidbodyReference = Owner().Get<engine::RigidBody>();
    _rigidbodyReference->SetKinematic(false);
    _rigidbodyReference->SetUsesGravity(false);
    const auto sphere = Owner().Get<engine::SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(_collectableAsset->CollectionRange());
    // At a speed of 10, the pickup counts as arrived within 0.3 units.
    _reachDistance = _forwardVelocity * kReachSeconds;
    OnSpawned();
}

void CollectableComponent::OnPhysicsStep() {
    if (!_collectorCollider) return;
    engine::RigidBody& body = *_rigidbodyReference;
    const glm::vec3 toCollector = _collectorTransform->Position() - body.Position();
    body.AddForce(engine::Normalized(toCollector) * _forwardVelocity, engine::ForceMode::Acceleration);
    body.SetVelocity(engine::ClampLength(body.Velocity(), _forwardVelocity));
    if (_hasReachedCollector || glm::length(toCollector) > _reachDistance) return;

    // Set before the calls below, so that a pickup that is not destroyed reports its arrival only
    // once.
    _hasReachedCollector = true;
    OnReachedToCollector(*_collectorCollider);
    OnReachedColliderEvent.Raise();
    if (_destroyOnHittingCollector) engine::Destroy(Owner());
}

void CollectableComponent::OnTriggerEnterCallback(engine::Collider& other) {
    if (!_collectorCollider && _collectableLayer.Contains(other.Owner().Layer())) SetCollector(other);
}

void CollectableComponent::OnTriggerExitCallback(engine::Collider& other) {
    // Other colliders may leave the sphere during homing; only the exit of the current collector
    // ends it.
    if (_collectorTransform == engine::Ref(other.GetTransform())) SetCollector({});
}

void CollectableComponent::SetCollector(engine::Ref<engine::Collider> collector) {
    _collectorCollider = collector;
    _collectorTransform = collector ? &collector->GetTransform() : nullptr;
    _rigidbodyReference->SetUsesGravity(!collector);
    if (_fbxCollider) _fbxCollider->SetEnabled(!collector);
}

void CollectableSpawnComponent::Spawn(int numberOfSpawn) {
    if (numberOfSpawn == kDefaultNumber) numberOfSpawn = _defaultNumberOfSpawn;
    // The delayed calls run after this function has returned, so they carry a reference they can
    // test, the asset and a fallback position.
    const auto spawnOne = [spawner = engine::Ref(this), asset = _collectableAsset,
                           lastSeen = GetTransform().Position()] {
        const engine::SceneObject& pickup =
            asset->Template().Instantiate(spawner ? spawner->GetTransform().Position() : lastSeen, {});
        if (spawner) spawner->OnSpawnedCollectables(*pickup.Get<CollectableComponent>());
    };
    // With an interval of 0.1, three pickups are due after 0, 0.1 and 0.2 seconds. A count of zero
    // makes none.
    for (int i = 0; i < numberOfSpawn; ++i) {
        engine::tween::CallAfter(static_cast<float>(i) * _spawnInterval, spawnOne);
    }
}

}  // namespace Project::Collectable
