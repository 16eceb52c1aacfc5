#pragma once

#include "content/models/palette.h"

namespace engine {
class SceneObject;
}

namespace content {

/// Adds an object with the scene's `engine::Sun` and `engine::Atmosphere`.
engine::SceneObject& AddDaylight(const palette::Setting& setting);

}  // namespace content
