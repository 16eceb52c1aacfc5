/*
 * Switches and destroys scene objects, singly, after a delay or by list. The delayed calls share
 * one routine that is started free of any component, so no component has to stay active for the
 * wait to finish.
 */
#include "foundation/extensions/scene_object_extensions.h"

#include <stdexcept>

#include "foundation/random/random_picks.h"
#include "foundation/scheduling/real_time_wait.h"

namespace SceneObjectExtensions {
namespace {

// Takes its arguments by value because it goes on after the function that started it has returned.
engine::Routine SetActiveAfter(engine::Ref<engine::SceneObject> object, bool active, float delay) {
    co_await WholeMilliseconds(delay);
    object->SetActive(active);
}

}  // namespace

void SwapState(engine::SceneObject& object, engine::SceneObject& target) {
    // When both arguments are the same object, this order leaves it active.
    Deactivate(object);
    Activate(target);
}

void ActivateDelayed(engine::SceneObject& object, float delay) {
    engine::StartFreeRoutine(SetActiveAfter(object, true, delay));
}

void DeactivateDelayed(engine::SceneObject& object, float delay) {
    engine::StartFreeRoutine(SetActiveAfter(object, false, delay));
}

void ActivateAll(Objects objects) {
    for (const auto& object : objects) Activate(*object);
}

void DeactivateAll(Objects objects) {
    for (const auto& object : objects) Deactivate(*object);
}

void ActivateSelected(Objects objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

void ActivateRandom(Objects objects) {
    Activate(*CollectionExtensions::Random(objects));
}

void Destroy(Objects objects) {
    for (const auto& object : objects) engine::Destroy(object);
}

void DestroyRange(Objects objects, int index, int count) {
    for (; count > 0; --count, ++index) {
        // Checked at each step, not up front: with three objects, an index of 1 and a count of 4
        // destroy the last two and then throw. A count of 0 or less never gets here, whatever the
        // index.
        if (index < 0 || index >= std::ssize(objects)) throw std::out_of_range("The range leaves the list");
        engine::Destroy(objects[index]);
    }
}

}  // namespace SceneObjectExtensions
