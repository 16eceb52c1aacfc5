#pragma once

#include "engine/render/texture.h"

namespace engine {

/// The largest area of the logical screen's shape that fits in the middle of a window.
PixelArea Letterbox(glm::ivec2 windowPixels, glm::vec2 screenSize);

/// The logical point, from the bottom left, under a real pixel that is counted from the window's top left.
/// Beside the picture it lies outside the logical screen.
glm::vec2 WindowToScreen(glm::vec2 pixel, glm::ivec2 windowPixels, glm::vec2 screenSize);

}  // namespace engine
