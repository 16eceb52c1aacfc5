#pragma once

#include <functional>
#include <span>

#include "engine/scene/scene_object.h"
#include "foundation/random/random_picks.h"

namespace engine {
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace ComponentExtensions {

/// For a list of colliders, animators or any other components.
template <class Components>
void Enable(const Components& components) {
    for (const auto& component : components) component->SetEnabled(true);
}

template <class Components>
void Disable(const Components& components) {
    for (const auto& component : components) component->SetEnabled(false);
}

template <class T>
T& GetOrAddComponent(engine::SceneObject& object) {
    const auto existing = object.Get<T>();
    return existing ? *existing : object.Add<T>();
}

/// Throws `std::out_of_range` for an empty list.
template <class Collection>
auto SelectRandom(const Collection& items) {
    return CollectionExtensions::Random(items);
}

}  // namespace ComponentExtensions

/// The moves count as motion of the next physics step.
namespace RigidbodyExtensions {

void MovePositionAndRotation(engine::RigidBody& body, glm::vec3 position, glm::quat rotation);
void LookAt(engine::RigidBody& body, glm::vec3 target);
void LookAt(engine::RigidBody& body, const engine::Transform& target);
/// The body stays level.
void LookAtXZ(engine::RigidBody& body, glm::vec3 target);
void LookAtXZ(engine::RigidBody& body, const engine::Transform& target);
/// Sets the flag of each.
void IsKinematic(std::span<const engine::Ref<engine::RigidBody>> bodies, bool value);

}  // namespace RigidbodyExtensions

namespace BasicExtensions {

using ParticleSystems = std::span<const engine::Ref<engine::ParticleSystem>>;

void PlayAll(ParticleSystems systems);
void StopAll(ParticleSystems systems);
/// Stops all the others.
void PlaySelected(ParticleSystems systems, int index);
/// Plays all the others.
void StopSelected(ParticleSystems systems, int index);

/// Calls `action` after `delay` game seconds, unless the component is destroyed or its object deactivated
/// first.
engine::RoutineHandle DelayedCall(engine::Component& component, float delay, std::function<void()> action);

}  // namespace BasicExtensions
