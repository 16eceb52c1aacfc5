/*
 * Keeps the lists of what takes part in the picture, which components join when enabled and leave
 * when disabled. The lists of components hold plain pointers, so one that went without leaving
 * would dangle.
 */
#include "engine/render/stage.h"

#include "engine/core/application.h"
#include "engine/render/drawable.h"
#include "engine/render/internal/canvas_drawing.h"
#include "engine/render/lighting.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Stage::Enter(Drawable& drawable) {
    drawable.placeOnStage = drawables.size();
    drawables.push_back(&drawable);
}

void Stage::Leave(Drawable& drawable) {
    // The last drawable fills the gap, which saves a search but changes the order. Of A, B and C,
    // if A leaves, C takes place 0. Its place must be updated before the pop.
    drawables.back()->placeOnStage = drawable.placeOnStage;
    drawables[drawable.placeOnStage] = drawables.back();
    drawables.pop_back();
}

void Stage::Fill(DrawList& list, LayerMask layers) const {
    for (Drawable* drawable : drawables) {
        if (layers.Contains(drawable->Owner().Layer())) drawable->Submit(list);
    }
}

void Stage::Run(Phase phase) {
    // Each request thus holds for one frame.
    if (phase == Phase::AfterDrawing) screenCaptures.clear();
}

void Drawable::OnEnable() {
    Use<Stage>().Enter(*this);
}

void Drawable::OnDisable() {
    Use<Stage>().Leave(*this);
}

void Sun::OnEnable() {
    Use<Stage>().suns.push_back(this);
}

void Sun::OnDisable() {
    std::erase(Use<Stage>().suns, this);
}

void Atmosphere::OnEnable() {
    Use<Stage>().atmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(Use<Stage>().atmospheres, this);
}

void AddCanvasSource(Ref<CanvasSource> source) {
    Refs<CanvasSource>& sources = Use<Stage>().canvasSources;
    // Sources do not sign off, so dead ones are dropped whenever a new one comes.
    std::erase_if(sources, [](const Ref<CanvasSource>& known) { return !known; });
    sources.push_back(source);
}

void CaptureScreen(const std::filesystem::path& file) {
    Use<Stage>().screenCaptures.push_back(DataFolder() / file);
}

void SetVerticalSync(bool on) {
    Use<Stage>().verticalSync = on;
}

}  // namespace engine
