#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {

struct DebugText {
    std::string text;
    glm::vec2 corner;        ///< Its top left, in logical pixels right and down from the screen's.
    float fontSize = 36.0f;  ///< Logical pixels.
    Color color;
};

/// Shows the text over everything else, for this frame alone. It never takes a press.
void ShowDebugText(DebugText text);

}  // namespace engine
