#pragma once

#include <span>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/helpers/value_types.h"

/// Shorthands on a transform. Positions and rotations are the world's unless the name says local, and a
/// scale is always local. A function named after axes changes only those.
namespace TransformExtensions {

using Transforms = std::span<const engine::Ref<engine::Transform>>;

// As in `SceneObjectExtensions`, on the objects of the transforms.
void Activate(engine::Transform& transform);
void Deactivate(engine::Transform& transform);
void SwapState(engine::Transform& transform, engine::Transform& target);
void ActivateDelayed(engine::Transform& transform, float delay);
void DeactivateDelayed(engine::Transform& transform, float delay);
void ActivateAll(Transforms transforms);
void DeactivateAll(Transforms transforms);
void ActivateSelected(Transforms transforms, int index);
void ActivateRandom(Transforms transforms);
void Destroy(engine::Transform& transform, float delay = 0.0f);

// The direct children only.
engine::Refs<engine::Transform> GetChildren(const engine::Transform& transform);
std::vector<glm::vec3> GetChildPositions(const engine::Transform& transform);
void ActivateChildren(engine::Transform& transform);
void DeactivateChildren(engine::Transform& transform);
void DestroyChildren(engine::Transform& transform);

/// The first `T` of each child, with an empty entry for a child that has none.
template <class T>
engine::Refs<T> GetChildren(const engine::Transform& transform) {
    engine::Refs<T> components;
    for (const auto& child : transform.Children()) components.push_back(child->Owner().Get<T>());
    return components;
}

void Move(engine::Transform& transform, const engine::Transform& target);
void Move(engine::Transform& transform, glm::vec3 position);
void Move(engine::Transform& transform, float x, float y, float z);
void MoveX(engine::Transform& transform, float x);
void MoveY(engine::Transform& transform, float y);
void MoveZ(engine::Transform& transform, float z);
void MoveXY(engine::Transform& transform, float x, float y);
void MoveXZ(engine::Transform& transform, float x, float z);
void MoveYZ(engine::Transform& transform, float y, float z);

void ResetPosition(engine::Transform& transform);
void ResetRotation(engine::Transform& transform);
/// Position and rotation; the scale stays.
void Reset(engine::Transform& transform);
/// Takes the target's position and rotation, and with `deactivateTarget` its place as the active one.
void Replace(engine::Transform& transform, engine::Transform& target, bool deactivateTarget = false);

void LocalMove(engine::Transform& transform, const engine::Transform& target);
void LocalMove(engine::Transform& transform, glm::vec3 position);
void LocalMove(engine::Transform& transform, float x, float y, float z);
void LocalMoveX(engine::Transform& transform, float x);
void LocalMoveY(engine::Transform& transform, float y);
void LocalMoveZ(engine::Transform& transform, float z);
void LocalMoveXY(engine::Transform& transform, float x, float y);
void LocalMoveXZ(engine::Transform& transform, float x, float z);
void LocalMoveYZ(engine::Transform& transform, float y, float z);

void ResetLocalPosition(engine::Transform& transform);
void ResetLocalRotation(engine::Transform& transform);
/// Position and rotation; the scale stays.
void ResetLocal(engine::Transform& transform);
/// Takes the target's position and rotation, and with `deactivateTarget` its place as the active one.
void ReplaceLocal(engine::Transform& transform, engine::Transform& target, bool deactivateTarget = false);

// Position, rotation and scale.
void Set(engine::Transform& transform, const engine::Transform& target);
void Set(engine::Transform& transform, const Xform& pose);
void SetLocal(engine::Transform& transform, const engine::Transform& target);

void SetPositionAndRotation(engine::Transform& transform, const engine::Transform& target);
void SetPositionAndScale(engine::Transform& transform, glm::vec3 position, glm::vec3 scale);
void SetPositionAndScale(engine::Transform& transform, glm::vec3 position, float scale);

// Further turns, in degrees.
void RotateX(engine::Transform& transform, float x, engine::Space space = engine::Space::Self);
void RotateY(engine::Transform& transform, float y, engine::Space space = engine::Space::Self);
void RotateZ(engine::Transform& transform, float z, engine::Space space = engine::Space::Self);
void RotateXY(engine::Transform& transform, float x, float y, engine::Space space = engine::Space::Self);
void RotateXZ(engine::Transform& transform, float x, float z, engine::Space space = engine::Space::Self);
void RotateYZ(engine::Transform& transform, float y, float z, engine::Space space = engine::Space::Self);

/// Looks at the ground below the target, so a raised transform tilts down.
void LookAtXZ(engine::Transform& transform, glm::vec3 target);
void LookAtXZ(engine::Transform& transform, const engine::Transform& target);
/// The level rotation that would face the target.
glm::quat LookRotationXZ(const engine::Transform& transform, glm::vec3 target);
glm::quat LookRotationXZ(const engine::Transform& transform, const engine::Transform& target);

void Scale(engine::Transform& transform, glm::vec3 scale);
void Scale(engine::Transform& transform, float scale);
void Scale(engine::Transform& transform, float x, float y, float z);
void ScaleX(engine::Transform& transform, float x);
void ScaleY(engine::Transform& transform, float y);
void ScaleZ(engine::Transform& transform, float z);
void ScaleXZ(engine::Transform& transform, float x, float z);

}  // namespace TransformExtensions
