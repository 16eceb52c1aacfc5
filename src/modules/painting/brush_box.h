#pragma once

#include <concepts>

#include "modules/painting/paint_brush.h"

namespace texture_painting {

/// The square of texels that one step of a stroke covers. At a picture's low edges it slides inward; at the
/// high ones it is cut off.
class BrushBox {
public:
    struct Texel {
        glm::ivec2 place;
        int index;
        engine::Color sample;  ///< Of the brush, whose picture lands mirrored across its diagonal.
        float distance;        ///< From the box's centre, where 1 is the far corner.
    };

    /// `brushSize` is a fraction of the picture's width.
    BrushBox(glm::vec2 uv, float brushSize, glm::ivec2 pictureSize);

    /// Before any cut.
    int Side() const { return side; }
    engine::PixelArea Area() const { return {low, high - low}; }

    template <std::invocable<const Texel&> Visit>
    void ForEachTexel(const PaintBrush& brush, Visit visit) const {
        const glm::ivec2 centre = (low + high) / 2;
        const float reach = glm::length(glm::vec2(high - centre));
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const glm::ivec2 place(x, y);
                const glm::vec2 across = glm::vec2(place - low) / float(side);
                visit(Texel{place, x + y * stride, brush.GetColor(across.y, across.x),
                            glm::length(glm::vec2(place - centre)) / reach});
            }
        }
    }

private:
    int stride;
    int side;
    glm::ivec2 low;
    glm::ivec2 high;  ///< One past the last column and row.
};

}  // namespace texture_painting
