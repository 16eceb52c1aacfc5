/*
 * Gathers helpers for rigid bodies, particle systems and delayed calls. The functions that turn a
 * body all end in the `LookAt` that takes a point, and the list functions apply one call to the
 * elements in turn.
 */
#include "foundation/extensions/component_extensions.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "foundation/helpers/handy.h"

namespace RigidbodyExtensions {

void MovePositionAndRotation(engine::RigidBody& body, glm::vec3 position, glm::quat rotation) {
    body.MovePosition(position);
    body.MoveRotation(rotation);
}

void LookAt(engine::RigidBody& body, glm::vec3 target) {
    // The direction runs from the body to the target, so a target at the body's own position
    // leaves a zero vector, which points nowhere.
    body.MoveRotation(engine::LookRotation(target - body.Position()));
}

void LookAt(engine::RigidBody& body, const engine::Transform& target) {
    LookAt(body, target.Position());
}

void LookAtXZ(engine::RigidBody& body, glm::vec3 target) {
    // Gives the target the body's own height: from (0, 2, 0), a target at (3, 7, 4) yields the
    // direction (3, 0, 4).
    LookAt(body, {target.x, body.Position().y, target.z});
}

void LookAtXZ(engine::RigidBody& body, const engine::Transform& target) {
    LookAtXZ(body, target.Position());
}

void IsKinematic(std::span<const engine::Ref<engine::RigidBody>> bodies, bool value) {
    for (const auto& body : bodies) body->SetKinematic(value);
}

}  // namespace RigidbodyExtensions

namespace BasicExtensions {
namespace {

void SetPlaying(engine::ParticleSystem& system, bool playing) {
    playing ? system.Play() : system.Stop();
}

}  // namespace

void PlayAll(ParticleSystems systems) {
    for (const auto& system : systems) system->Play();
}

void StopAll(ParticleSystems systems) {
    for (const auto& system : systems) system->Stop();
}

void PlaySelected(ParticleSystems systems, int index) {
    // An index outside the list, such as -1, matches nothing and stops them all.
    for (int i = 0; i < std::ssize(systems); ++i) SetPlaying(*systems[i], i == index);
}

void StopSelected(ParticleSystems systems, int index) {
    // Here such an index plays them all.
    for (int i = 0; i < std::ssize(systems); ++i) SetPlaying(*systems[i], i != index);
}

engine::RoutineHandle DelayedCall(engine::Component& component, float delay, std::function<void()> action) {
    // The returned handle lets the caller stop the wait early.
    return component.StartRoutine(Handy::Act(std::move(action), delay));
}

}  // namespace BasicExtensions
