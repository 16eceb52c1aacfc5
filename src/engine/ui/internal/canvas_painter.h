#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/internal/canvas_drawing.h"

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

    /// Triangles from the first corner to each further pair. A null texture is white. On a canvas in screen
    /// space a fan joins an earlier run of its texture when nothing drawn since then reaches its bounds: the
    /// picture is the same, and the renderer changes textures less often.
    void AddFan(std::span<const Corner> corners, const std::shared_ptr<Texture>& texture, Color color);
    void AddQuad(Rect area, Rect uv, const std::shared_ptr<Texture>& texture, Color color);

    /// How many real pixels a unit of the current graphic covers.
    float PixelsPerUnit() const;
    GlyphAtlas& Glyphs() const { return glyphs; }

private:
    CanvasPainter(const Canvas& canvas, float pixelScale, GlyphAtlas& glyphs)
        : canvas(canvas), pixelScale(pixelScale), glyphs(glyphs) {}

    /// A run of triangles that share a texture, drawn in turn with the others.
    struct Run {
        std::shared_ptr<const Texture> texture;
        std::vector<std::uint32_t> indices;
        Rect bounds;  ///< Of all its triangles, in the drawing's plane.
    };

    void PaintBranch(const SceneObject& object, const glm::mat4& branchMatrix, float branchAlpha);
    /// The run that a fan of this texture within these bounds may join, new or earlier.
    Run& RunFor(const std::shared_ptr<Texture>& texture, const Rect& bounds);
    /// Hands the runs to the drawing as its indices and batches.
    void Finish();

    const Canvas& canvas;
    float pixelScale;
    GlyphAtlas& glyphs;
    CanvasDrawing drawing;
    std::vector<Run> runs;
    glm::mat4 matrix;
    float alpha = 1.0f;
};

}  // namespace engine
