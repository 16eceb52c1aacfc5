/*
 * Works out which texels a brush covers, from a texture coordinate and a relative size.
 */
#include "modules/painting/brush_box.h"

#include "engine/core/maths.h"

namespace texture_painting {

BrushBox::BrushBox(glm::vec2 uv, float brushSize, glm::ivec2 pictureSize)
    : stride(pictureSize.x), side(std::max(engine::TruncateToInt(brushSize * float(stride)), 0)) {
    for (const int axis : {0, 1}) {
        const int length = pictureSize[axis];
        const auto hit = float(engine::TruncateToInt(uv[axis] * float(length)));
        // With a side of 10 on a length of 100, a hit at 2 gives 0 to 10, and a hit at 97 gives 92
        // to 100.
        low[axis] = std::clamp(engine::TruncateToInt(hit - 0.5f * float(side)), 0, length);
        high[axis] = low[axis] + std::min(side, length - low[axis]);
    }
}

}  // namespace texture_painting
