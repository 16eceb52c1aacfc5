/*
 * Keeps one list of canvases that serves both drawing and hit tests, so what looks frontmost is
 * also what the pointer reaches first. ShownCanvases drops dead entries, fits the rest and sorts
 * them from back to front, and CollectCanvases paints them in that order. Run drives the router in
 * the pointer phase and fits the canvases again in the effects phase.
 */
#include "engine/ui/internal/interface_system.h"

#include <tuple>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/internal/canvas_painter.h"

namespace engine {
namespace {

/// Greater is further in front.
std::tuple<bool, int, float> DrawingRank(const Ref<Canvas>& canvas) {
    // Tuples compare from the left, so a screen canvas without a camera beats all others, then
    // sortingOrder decides, then nearness. At equal order, a canvas 10 away ranks -10 and one 4
    // away ranks -4, so the nearer is drawn later.
    const Ref<Camera> camera = canvas->ViewCamera();
    if (!camera) return {canvas->mode != CanvasMode::World, canvas->sortingOrder, 0.0f};
    const float distance = canvas->mode == CanvasMode::World
                               ? camera->WorldToScreen(canvas->GetTransform().Position()).z
                               : canvas->planeDistance;
    return {false, canvas->sortingOrder, -distance};
}

}  // namespace

InterfaceSystem::InterfaceSystem() {
    AddCanvasSource(*this);
}

Refs<Canvas> InterfaceSystem::ShownCanvases() {
    FitCanvases();
    Refs<Canvas> shown;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->IsActiveAndEnabled() && Canvas::RootOf(canvas->Owner()) == canvas)
            shown.push_back(canvas);
    }
    // Stable, so canvases of equal rank keep their order of creation, the newer in front.
    std::ranges::stable_sort(shown, {}, DrawingRank);
    return shown;
}

void InterfaceSystem::Run(Phase phase) {
    if (phase == Phase::PointerEvents) router.Update();
    if (phase == Phase::Effects) FitCanvases();
}

void InterfaceSystem::CollectCanvases(float pixelScale, std::vector<CanvasDrawing>& drawings) {
    glyphs.StartFrame();
    for (const Ref<Canvas>& canvas : ShownCanvases()) {
        CanvasDrawing drawing = CanvasPainter::Paint(*canvas, pixelScale, glyphs);
        if (!drawing.indices.empty()) drawings.push_back(std::move(drawing));
    }
}

void InterfaceSystem::FitCanvases() {
    // Has to come before the loop, which dereferences every entry.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : canvases) canvas->FitToScreen();
}

}  // namespace engine
