#pragma once

#include "content/ui/widgets.h"

namespace content {

inline constexpr const char* kSlogan = "造车 · 飙车 · 撞僵尸";

/// The game's name in tumbling letters, `width` canvas units across.
engine::SceneObject& AddTitle(engine::SceneObject& parent, glm::vec2 position, float width);

}  // namespace content
