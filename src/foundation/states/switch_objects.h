#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

/// Deactivates the first list and then activates the second, so an object in both ends active. Destroyed
/// objects are skipped.
void SwitchObjects(engine::Refs<engine::SceneObject> off, engine::Refs<engine::SceneObject> on);

void ReportMissingState(std::string_view name);
