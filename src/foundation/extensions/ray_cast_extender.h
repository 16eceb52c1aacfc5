#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "foundation/extensions/behaviour_extender.h"

namespace engine {
class Camera;
}

/// Rays from a camera through the screen, or along a transform's forward axis. A miss clears `hit`.
namespace RayCastExtender {

inline constexpr float kReach = 100.0f;

bool DoesRayHit(const engine::Camera& cam, glm::vec2 screenPos, engine::RayHit& hit, engine::LayerMask layers,
                float maxDist = kReach);
bool DoesMousePositionRayHit(const engine::Camera& cam, engine::RayHit& hit, engine::LayerMask layers,
                             float maxDist = kReach);
bool DoesForwardRayHit(const engine::Transform& from, engine::RayHit& hit, engine::LayerMask layers,
                       float maxDist = kReach);

/// These always miss while the pointer is not held.
bool IsMousePressedAndHitting(const engine::Camera& cam, engine::RayHit& hit, engine::LayerMask layers,
                              float maxDist = kReach);
bool IsMousePressedAndHitting(const engine::Transform& from, engine::RayHit& hit, engine::LayerMask layers,
                              float maxDist = kReach);

/// The `T` on or above the collider that is hit.
template <class T>
engine::Ref<T> DoesForwardRayHit(const engine::Transform& from, engine::LayerMask layers,
                                 float maxDist = kReach) {
    engine::RayHit hit;
    if (!DoesForwardRayHit(from, hit, layers, maxDist)) return {};
    return BehaviourExtender::GetHigherComponent<T>(*hit.collider);
}

/// The `T` on or above the collider that is hit.
template <class T>
engine::Ref<T> IsMousePressedAndHittingType(const engine::Transform& from, engine::LayerMask layers,
                                            float maxDist = kReach) {
    engine::RayHit hit;
    if (!IsMousePressedAndHitting(from, hit, layers, maxDist)) return {};
    return BehaviourExtender::GetHigherComponent<T>(*hit.collider);
}

/// The `T` on the very object of the body that is hit, or of the collider if it has no body.
template <class T>
engine::Ref<T> IsMousePressedAndHittingType(const engine::Camera& cam, engine::LayerMask layers,
                                            float maxDist = kReach) {
    engine::RayHit hit;
    if (!IsMousePressedAndHitting(cam, hit, layers, maxDist)) return {};
    return (hit.body ? hit.body->Owner() : hit.collider->Owner()).Get<T>();
}

}  // namespace RayCastExtender
