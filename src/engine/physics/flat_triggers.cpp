/*
 * Builds box and capsule triggers that lie along z, then has both pass through one helper that
 * supplies a kinematic body where none is found.
 */
#include "engine/physics/flat_triggers.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kDepth = 40.0f;

Collider& AsTrigger(Collider& collider) {
    collider.SetTrigger(true);
    if (!collider.Owner().GetInParents<RigidBody>()) collider.Owner().Add<RigidBody>().SetKinematic(true);
    return collider;
}

}  // namespace

Collider& AddDiscTrigger(SceneObject& object, float radius) {
    auto& capsule = object.Add<CapsuleCollider>();
    // The height runs from tip to tip, so both round ends are added: radius 3 gives 46, of which
    // 40 are straight.
    capsule.SetCapsule({radius, kDepth + 2.0f * radius, CapsuleGeometry::Along::Z});
    return AsTrigger(capsule);
}

Collider& AddRectangleTrigger(SceneObject& object, glm::vec2 size) {
    auto& box = object.Add<BoxCollider>();
    box.SetSize({size, kDepth});
    return AsTrigger(box);
}

}  // namespace engine
