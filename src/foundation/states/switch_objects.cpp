/*
 * Applies a change of state by walking two object lists, switching the first off before the second
 * goes on, and logs states that have no list.
 */
#include "foundation/states/switch_objects.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

void SwitchObjects(engine::Refs<engine::SceneObject> off, engine::Refs<engine::SceneObject> on) {
    for (const auto& object : off) {
        if (object) object->SetActive(false);
    }
    for (const auto& object : on) {
        if (object) object->SetActive(true);
    }
}

void ReportMissingState(std::string_view name) {
    engine::log::Error("{0} state dont exist", name);
}
