#pragma once

#include "content/ui/widgets.h"

// Small motions that make a screen feel alive.
namespace content {

/// Rays that turn slowly, to stand behind a prize.
engine::Image& AddRays(engine::SceneObject& parent, glm::vec2 position, float size, engine::Color color);

/// Makes the object spring up from nothing, `delay` game seconds after each time that it is shown.
void PopInWhenShown(engine::SceneObject& object, float delay);

}  // namespace content
