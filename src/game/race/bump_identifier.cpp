/*
 * Keeps the shared bump table in step with the component's lifetime, using the cached collider as
 * key.
 */
#include "game/race/bump_identifier.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

void BumpIdentifier::OnCreate() {
    col = Owner().Get<engine::Collider>();
    bumps->emplace(col, minimumWheelLevel);
}

void BumpIdentifier::OnDestroy() {
    bumps->erase(col);
}
