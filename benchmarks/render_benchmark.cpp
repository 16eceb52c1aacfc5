/*
 * Times whole drawn frames of a wood, with shadows and anti-aliasing each switched on and off.
 * Once the timed loop is over, it fills a draw list from the main camera's view and reports the
 * triangles in it, so that the times can be read against the amount drawn.
 */
#include <benchmark/benchmark.h>

#include "engine/camera/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/stage.h"
#include "scenes/render_scenes.h"
#include "support/drawn_engine.h"

namespace {

/// The first frames compile shaders and upload meshes.
constexpr int kWarmUpFrames = 5;

// Counts per item, so a mesh that is drawn by three items counts three times.
double CountTriangles(const std::vector<engine::DrawItem>& items) {
    double count = 0;
    for (const engine::DrawItem& item : items) count += item.mesh->TriangleCount();
    return count;
}

void DrawWood(benchmark::State& state) {
    const bool shadows = state.range(0) != 0;
    test::DrawnEngine game(test::WoodScene(),
                           {.size = {540, 960}, .antiAliasing = state.range(1) != 0, .shadows = shadows});
    game.Step(kWarmUpFrames);
    for ([[maybe_unused]] auto iteration : state) game.Step();

    // Filled after the loop, so that counting adds nothing to the measured frames. The view gets
    // the same shadow setting as the window.
    engine::DrawList list(engine::ViewOf(*engine::Camera::Main(), shadows));
    engine::Use<engine::Stage>().Fill(list, engine::LayerMask::All());
    state.counters["triangles"] = CountTriangles(list.Opaque());
    state.counters["casting"] = CountTriangles(list.ShadowCasters());
}

BENCHMARK(DrawWood)
    ->ArgNames({"shadows", "antiAliasing"})
    ->ArgsProduct({{1, 0}, {1, 0}})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
