#pragma once

#include <memory>
#include <span>

#include "engine/core/maths.h"
#include "engine/render/canvas_drawing.h"

namespace engine {

class Canvas;
class GlyphAtlas;
class SceneObject;

/// Turns the graphics of one canvas into triangles. Positions are in the space of the graphic being painted.
class CanvasPainter {
public:
    struct Corner {
        glm::vec2 position;
        glm::vec2 uv;
    };

    static constexpr Rect kWholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};

    /// `pixelScale` is real pixels to a logical one.
    static CanvasDrawing Paint(const Canvas& canvas, float pixelScale, GlyphAtlas& glyphs);

    /// Triangles from the first corner to each further pair. A null texture is white.
    void AddFan(std::span<const Corner> corners, const std::shared_ptr<Texture>& texture, Color color);
    void AddQuad(Rect area, Rect uv, const std::shared_ptr<Texture>& texture, Color color);

    /// How many real pixels a unit of the current graphic covers.
    float PixelsPerUnit() const;
    GlyphAtlas& Glyphs() const { return glyphs; }

private:
    CanvasPainter(const Canvas& canvas, float pixelScale, GlyphAtlas& glyphs)
        : canvas(canvas), pixelScale(pixelScale), glyphs(glyphs) {}

    void PaintBranch(const SceneObject& object, const glm::mat4& branchMatrix, float branchAlpha);

    const Canvas& canvas;
    float pixelScale;
    GlyphAtlas& glyphs;
    CanvasDrawing drawing;
    glm::mat4 matrix;
    float alpha = 1.0f;
};

}  // namespace engine
