/*
 * Fits the logical screen into a window with one scale for both axes, and maps window pixels back.
 */
#include "engine/platform/internal/letterbox.h"

#include <algorithm>

namespace engine {

PixelArea Letterbox(glm::ivec2 windowPixels, glm::vec2 screenSize) {
    const glm::vec2 room = glm::vec2(windowPixels) / screenSize;
    // A screen of 1080 by 1920 in 1000 by 960 pixels scales by 0.5 to 540 by 960, with 230 pixels
    // on either side. At least one pixel remains, as `WindowToScreen` divides by this.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(screenSize * std::min(room.x, room.y))), 1);
    return {(windowPixels - size) / 2, size};
}

glm::vec2 WindowToScreen(glm::vec2 pixel, glm::ivec2 windowPixels, glm::vec2 screenSize) {
    const PixelArea picture = Letterbox(windowPixels, screenSize);
    const glm::vec2 fromBottomLeft(pixel.x, float(windowPixels.y) - pixel.y);
    return (fromBottomLeft - glm::vec2(picture.origin)) / glm::vec2(picture.size) * screenSize;
}

}  // namespace engine
