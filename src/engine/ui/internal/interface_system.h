#pragma once

#include "engine/core/system.h"
#include "engine/render/internal/canvas_drawing.h"
#include "engine/ui/internal/glyph_atlas.h"
#include "engine/ui/internal/pointer_router.h"

namespace engine {

class Canvas;

/// Keeps the canvases on the screen, sends them the pointer's events and hands them to the renderer.
class InterfaceSystem final : public System, public CanvasSource {
public:
    InterfaceSystem();

    void Add(Canvas& canvas) { canvases.emplace_back(canvas); }
    /// The outermost canvases that are showing, fitted to the screen, from back to front.
    Refs<Canvas> ShownCanvases();

    void Run(Phase phase) override;
    void CollectCanvases(float pixelScale, std::vector<CanvasDrawing>& drawings) override;

private:
    void FitCanvases();

    Refs<Canvas> canvases;  ///< In the order of their creation.
    PointerRouter router;
    GlyphAtlas glyphs;
};

}  // namespace engine
