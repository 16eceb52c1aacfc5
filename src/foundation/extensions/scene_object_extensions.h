#pragma once

#include <span>

#include "engine/scene/scene_object.h"

/// Switching and destroying objects, singly and in lists. What is destroyed goes at the end of the frame.
namespace SceneObjectExtensions {

using Objects = std::span<const engine::Ref<engine::SceneObject>>;

inline void Activate(engine::SceneObject& object) {
    object.SetActive(true);
}
inline void Deactivate(engine::SceneObject& object) {
    object.SetActive(false);
}
/// Switches `object` off, then `target` on.
void SwapState(engine::SceneObject& object, engine::SceneObject& target);

/// The delay is in real seconds and cannot be cancelled; it is an error if the object is gone by then.
void ActivateDelayed(engine::SceneObject& object, float delay);
void DeactivateDelayed(engine::SceneObject& object, float delay);

void ActivateAll(Objects objects);
void DeactivateAll(Objects objects);
/// All the others are deactivated, so an index outside the list leaves none active.
void ActivateSelected(Objects objects, int index);
/// The others stay as they are. Throws `std::out_of_range` for an empty list.
void ActivateRandom(Objects objects);

inline void Destroy(engine::Ref<engine::SceneObject> object, float delay = 0.0f) {
    engine::Destroy(object, delay);
}
void Destroy(Objects objects);
/// Throws `std::out_of_range` on reaching an index outside the list.
void DestroyRange(Objects objects, int index, int count);

}  // namespace SceneObjectExtensions

/// The framework's name for two of the above.
namespace SceneObjectExtender {
using SceneObjectExtensions::ActivateAll;
using SceneObjectExtensions::DeactivateAll;
}  // namespace SceneObjectExtender
