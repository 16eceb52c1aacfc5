/*
 * Gives transforms one-call forms of common changes, and keeps no state of its own. Calls about
 * activity or lifetime are passed on to the objects that own the transforms, with lists first
 * turned into lists of owners. Calls about position, rotation and scale end in the transform's own
 * setters, and the variants named after axes read the remaining coordinates back and write all
 * three.
 */
#include "foundation/extensions/transform_extensions.h"

#include "foundation/extensions/scene_object_extensions.h"

namespace TransformExtensions {
namespace {

// Keeps the order and any duplicates, so an index into the transforms picks the matching owner.
// Each entry is dereferenced, so the list must hold no empty references.
engine::Refs<engine::SceneObject> OwnersOf(Transforms transforms) {
    engine::Refs<engine::SceneObject> owners;
    for (const auto& transform : transforms) owners.emplace_back(transform->Owner());
    return owners;
}

}  // namespace

void Activate(engine::Transform& transform) {
    SceneObjectExtensions::Activate(transform.Owner());
}

void Deactivate(engine::Transform& transform) {
    SceneObjectExtensions::Deactivate(transform.Owner());
}

void SwapState(engine::Transform& transform, engine::Transform& target) {
    SceneObjectExtensions::SwapState(transform.Owner(), target.Owner());
}

void ActivateDelayed(engine::Transform& transform, float delay) {
    SceneObjectExtensions::ActivateDelayed(transform.Owner(), delay);
}

void DeactivateDelayed(engine::Transform& transform, float delay) {
    SceneObjectExtensions::DeactivateDelayed(transform.Owner(), delay);
}

void ActivateAll(Transforms transforms) {
    SceneObjectExtensions::ActivateAll(OwnersOf(transforms));
}

void DeactivateAll(Transforms transforms) {
    SceneObjectExtensions::DeactivateAll(OwnersOf(transforms));
}

void ActivateSelected(Transforms transforms, int index) {
    SceneObjectExtensions::ActivateSelected(OwnersOf(transforms), index);
}

void ActivateRandom(Transforms transforms) {
    SceneObjectExtensions::ActivateRandom(OwnersOf(transforms));
}

// Takes the whole owning object, not just its transform, and goes straight to the engine, which
// handles the delay.
void Destroy(engine::Transform& transform, float delay) {
    engine::Destroy(transform.Owner(), delay);
}

engine::Refs<engine::Transform> GetChildren(const engine::Transform& transform) {
    return transform.Children();
}

std::vector<glm::vec3> GetChildPositions(const engine::Transform& transform) {
    std::vector<glm::vec3> positions;
    for (const auto& child : transform.Children()) positions.push_back(child->Position());
    return positions;
}

void ActivateChildren(engine::Transform& transform) {
    ActivateAll(transform.Children());
}

void DeactivateChildren(engine::Transform& transform) {
    DeactivateAll(transform.Children());
}

// The owners are gathered into a separate list before the first one is destroyed, so the
// destruction does not depend on a child list that may shrink under it.
void DestroyChildren(engine::Transform& transform) {
    SceneObjectExtensions::Destroy(OwnersOf(transform.Children()));
}

void Move(engine::Transform& transform, const engine::Transform& target) {
    transform.SetPosition(target.Position());
}

void Move(engine::Transform& transform, glm::vec3 position) {
    transform.SetPosition(position);
}

void Move(engine::Transform& transform, float x, float y, float z) {
    transform.SetPosition({x, y, z});
}

// Works along the world's axes: (1, 2, 3) with `x` 9 becomes (9, 2, 3). Under a rotated parent,
// this can change more than one local coordinate.
void MoveX(engine::Transform& transform, float x) {
    Move(transform, x, transform.Position().y, transform.Position().z);
}

void MoveY(engine::Transform& transform, float y) {
    Move(transform, transform.Position().x, y, transform.Position().z);
}

void MoveZ(engine::Transform& transform, float z) {
    Move(transform, transform.Position().x, transform.Position().y, z);
}

void MoveXY(engine::Transform& transform, float x, float y) {
    Move(transform, x, y, transform.Position().z);
}

void MoveXZ(engine::Transform& transform, float x, float z) {
    Move(transform, x, transform.Position().y, z);
}

void MoveYZ(engine::Transform& transform, float y, float z) {
    Move(transform, transform.Position().x, y, z);
}

// The world's origin, wherever the parent is; `ResetLocalPosition` goes to the parent's origin
// instead.
void ResetPosition(engine::Transform& transform) {
    transform.SetPosition(glm::vec3());
}

void ResetRotation(engine::Transform& transform) {
    transform.SetRotation(glm::quat());
}

void Reset(engine::Transform& transform) {
    transform.SetPose(glm::vec3(), glm::quat());
}

void Replace(engine::Transform& transform, engine::Transform& target, bool deactivateTarget) {
    transform.SetPose(target.Position(), target.Rotation());
    // The target is passed first, the other way round from the pose copy. The copy is done by
    // then, so the transform is already in place when the states change.
    if (deactivateTarget) SwapState(target, transform);
}

// Copies the numbers, not the place. A local (1, 0, 0) under unrotated, unscaled parents at x = 10
// and x = 20 lies at x = 11 and x = 21 in the world.
void LocalMove(engine::Transform& transform, const engine::Transform& target) {
    transform.SetLocalPosition(target.LocalPosition());
}

void LocalMove(engine::Transform& transform, glm::vec3 position) {
    transform.SetLocalPosition(position);
}

void LocalMove(engine::Transform& transform, float x, float y, float z) {
    transform.SetLocalPosition({x, y, z});
}

void LocalMoveX(engine::Transform& transform, float x) {
    LocalMove(transform, x, transform.LocalPosition().y, transform.LocalPosition().z);
}

void LocalMoveY(engine::Transform& transform, float y) {
    LocalMove(transform, transform.LocalPosition().x, y, transform.LocalPosition().z);
}

void LocalMoveZ(engine::Transform& transform, float z) {
    LocalMove(transform, transform.LocalPosition().x, transform.LocalPosition().y, z);
}

void LocalMoveXY(engine::Transform& transform, float x, float y) {
    LocalMove(transform, x, y, transform.LocalPosition().z);
}

void LocalMoveXZ(engine::Transform& transform, float x, float z) {
    LocalMove(transform, x, transform.LocalPosition().y, z);
}

void LocalMoveYZ(engine::Transform& transform, float y, float z) {
    LocalMove(transform, transform.LocalPosition().x, y, z);
}

void ResetLocalPosition(engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3());
}

void ResetLocalRotation(engine::Transform& transform) {
    transform.SetLocalRotation(glm::quat());
}

void ResetLocal(engine::Transform& transform) {
    transform.SetLocalPose(glm::vec3(), glm::quat());
}

// Both end up in the same place in the world if they share a parent; otherwise the pose is read
// relative to a different one.
void ReplaceLocal(engine::Transform& transform, engine::Transform& target, bool deactivateTarget) {
    transform.SetLocalPose(target.LocalPosition(), target.LocalRotation());
    if (deactivateTarget) SwapState(target, transform);
}

void Set(engine::Transform& transform, const engine::Transform& target) {
    Set(transform, Xform(target));
}

// Mixes spaces: position and rotation are the world's, scale is local. A target of scale 2 under a
// parent of scale 3 is 6 in the world, but its copy under an unscaled parent is 2.
void Set(engine::Transform& transform, const Xform& pose) {
    transform.SetPose(pose.position, pose.rotation);
    transform.SetLocalScale(pose.scale);
}

// Does not go through `Xform`, because `Set` writes the position and rotation of one as world
// values.
void SetLocal(engine::Transform& transform, const engine::Transform& target) {
    transform.SetLocalPose(target.LocalPosition(), target.LocalRotation());
    transform.SetLocalScale(target.LocalScale());
}

void SetPositionAndRotation(engine::Transform& transform, const engine::Transform& target) {
    transform.SetPose(target.Position(), target.Rotation());
}

void SetPositionAndScale(engine::Transform& transform, glm::vec3 position, glm::vec3 scale) {
    transform.SetPosition(position);
    transform.SetLocalScale(scale);
}

void SetPositionAndScale(engine::Transform& transform, glm::vec3 position, float scale) {
    SetPositionAndScale(transform, position, glm::vec3(scale));
}

// Adds to the current rotation, so two calls with 30 turn by 60 in all.
void RotateX(engine::Transform& transform, float x, engine::Space space) {
    transform.Rotate({x, 0.0f, 0.0f}, space);
}

void RotateY(engine::Transform& transform, float y, engine::Space space) {
    transform.Rotate({0.0f, y, 0.0f}, space);
}

void RotateZ(engine::Transform& transform, float z, engine::Space space) {
    transform.Rotate({0.0f, 0.0f, z}, space);
}

// Both angles go into one `Rotate` call, which decides the order in which they apply. Separate
// calls to `RotateX` and `RotateY` can end elsewhere, since turns about different axes do not
// commute.
void RotateXY(engine::Transform& transform, float x, float y, engine::Space space) {
    transform.Rotate({x, y, 0.0f}, space);
}

void RotateXZ(engine::Transform& transform, float x, float z, engine::Space space) {
    transform.Rotate({x, 0.0f, z}, space);
}

void RotateYZ(engine::Transform& transform, float y, float z, engine::Space space) {
    transform.Rotate({0.0f, y, z}, space);
}

// Drops the height of the target but not that of the transform: for a target at (4, 3, 5) it looks
// at (4, 0, 5), and from (2, 2, 5) that is 45 degrees down.
void LookAtXZ(engine::Transform& transform, glm::vec3 target) {
    transform.LookAt(engine::Flattened(target));
}

void LookAtXZ(engine::Transform& transform, const engine::Transform& target) {
    LookAtXZ(transform, target.Position());
}

// Flattens the difference rather than the target, so the heights of both drop out: from (0, 2, 0)
// to (4, 3, 0) the direction is (4, 0, 0). The two must differ in x or z, or no direction is left.
// Nothing is turned here; the caller applies the result.
glm::quat LookRotationXZ(const engine::Transform& transform, glm::vec3 target) {
    return engine::LookRotation(engine::Flattened(target - transform.Position()));
}

glm::quat LookRotationXZ(const engine::Transform& transform, const engine::Transform& target) {
    return LookRotationXZ(transform, target.Position());
}

// Replaces the scale instead of multiplying it, so calling this twice with 2 in each axis leaves
// 2, not 4.
void Scale(engine::Transform& transform, glm::vec3 scale) {
    transform.SetLocalScale(scale);
}

void Scale(engine::Transform& transform, float scale) {
    transform.SetLocalScale(scale);
}

void Scale(engine::Transform& transform, float x, float y, float z) {
    transform.SetLocalScale({x, y, z});
}

void ScaleX(engine::Transform& transform, float x) {
    Scale(transform, x, transform.LocalScale().y, transform.LocalScale().z);
}

void ScaleY(engine::Transform& transform, float y) {
    Scale(transform, transform.LocalScale().x, y, transform.LocalScale().z);
}

void ScaleZ(engine::Transform& transform, float z) {
    Scale(transform, transform.LocalScale().x, transform.LocalScale().y, z);
}

void ScaleXZ(engine::Transform& transform, float x, float z) {
    Scale(transform, x, transform.LocalScale().y, z);
}

}  // namespace TransformExtensions
