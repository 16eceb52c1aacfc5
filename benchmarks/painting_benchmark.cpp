/*
 * Times frames in which a held pointer paints on a sheet, through one painting controller or the
 * other. Each benchmark builds its own engine, sheet and controller, then hands over to one shared
 * function that places the camera, presses the pointer and runs the timed loop. The brush width
 * comes from the benchmark's argument.
 */
#include <benchmark/benchmark.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "modules/painting/painting_controller.h"
#include "modules/painting/texture_painting_controller.h"
#include "scenes/flow_scenes.h"
#include "scenes/painting_scenes.h"
#include "scenes/render_scenes.h"
#include "support/drawn_engine.h"

// Each times a whole frame, with one stamp a tenth as wide as the picture. The window is so small that what
// drawing costs is the upload; a run with a brush of no size shows the rest of the frame.
namespace {

constexpr int kPictureSide = 1024;
const engine::WindowOptions kTinyWindow{.size = {9, 16}, .antiAliasing = false, .shadows = false};

// The argument is a percentage: 10 gives 0.1, and 0 gives the brush of no size.
float BrushSize(const benchmark::State& state) {
    return float(state.range(0)) / 100.0f;
}

// Needs the sheet and its controller to be in place. The pointer is pressed once and not released
// here, so painting goes on through the timed frames; the five steps before the loop keep the
// first frames out of the result.
void HoldPointerOnSheet(benchmark::State& state, test::DrawnEngine& game) {
    test::AddCamera({0, 5, -1}, {});
    game.Press({540, 960});
    game.Step(5);
    for ([[maybe_unused]] auto iteration : state) game.Step();
}

void PaintAtOnce(benchmark::State& state) {
    test::DrawnEngine game({}, kTinyWindow);
    engine::MeshRenderer& sheet = test::AddSheet(4);
    auto& controller = sheet.Owner().Add<texture_painting::PaintingController>([&](auto& made) {
        made._paintableTextureSize = kPictureSide;
        made._paintableLayer = engine::LayerMask::All();
        made._defaultPaintingType = std::make_shared<texture_painting::BlendPainting>();
        made._defaultPaintBrush = test::SoftBrush();
        made._defaultBrushSize = BrushSize(state);
    });
    // This controller hands its picture to a callback, which makes it the base map of the sheet's
    // own material. The controller in `PaintWithDelay` is given the renderer instead.
    controller.RegisterForPaintedTexture(
        [&](const auto& picture) { sheet.OwnMaterial().SetBaseMap(picture); });
    HoldPointerOnSheet(state, game);
}

void PaintWithDelay(benchmark::State& state) {
    test::DrawnEngine game({}, kTinyWindow);
    test::AddGameManager();
    engine::MeshRenderer& sheet = test::AddSheet(4);
    auto& controller = sheet.Owner().Add<Painting::PaintingController>();
    controller._meshRendererReference = sheet;
    controller._paintableTextureSize = kPictureSide;
    controller._paintableLayer = engine::LayerMask::All();
    controller._paintBrush = test::SoftBrush();
    controller._brushColor = engine::colors::kRed;
    controller._brushSize = BrushSize(state);
    controller._durationCurve = engine::Curve::Linear();
    controller._durationForColor = 0.1f;
    // Comes after the renderer, texture size, brush and curve have been set.
    controller.Initialize();
    HoldPointerOnSheet(state, game);
}

// Shared by both registrations, so that their runs can be compared argument by argument.
void WithAndWithoutBrush(benchmark::internal::Benchmark* run) {
    run->ArgName("brushPercent")->Arg(10)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(PaintAtOnce)->Apply(WithAndWithoutBrush);
BENCHMARK(PaintWithDelay)->Apply(WithAndWithoutBrush);

}  // namespace
