/*
 * Walks a canvas's objects from parent to child and collects the triangles of their graphics in
 * one drawing. `PaintBranch` sets the current matrix and alpha, the graphic calls back into
 * `AddFan` or `AddQuad`, and `RunFor` picks the run that takes the indices. Vertices go straight
 * into the drawing, while indices wait in their runs until `Finish` lines them up as batches.
 */
#include "engine/ui/internal/canvas_painter.h"

#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

glm::mat4 Compose(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation), scale);
}

CanvasDrawing::Placement PlacementOf(const Canvas& canvas) {
    if (canvas.mode == CanvasMode::World) return CanvasDrawing::Placement::World;
    return canvas.ViewCamera() ? CanvasDrawing::Placement::CameraPlane : CanvasDrawing::Placement::Overlay;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// From the canvas's own space to the one in which it is drawn.
glm::mat4 DrawingMatrix(const Canvas& canvas) {
    if (canvas.mode == CanvasMode::World) return canvas.GetTransform().Matrix();
    // The canvas's origin lands in the middle of the screen, and the zero depth scale flattens
    // whatever its children do in z.
    return Compose({ScreenSize() * 0.5f, 0.0f}, {}, {glm::vec2(canvas.ScaleFactor()), 0.0f});
}

}  // namespace

CanvasDrawing CanvasPainter::Paint(const Canvas& canvas, float pixelScale, GlyphAtlas& glyphs) {
    CanvasPainter painter(canvas, pixelScale, glyphs);
    painter.drawing.placement = PlacementOf(canvas);
    painter.drawing.planeDistance = canvas.planeDistance;
    painter.PaintBranch(canvas.Owner(), DrawingMatrix(canvas), 1.0f);
    painter.Finish();
    return std::move(painter.drawing);
}

void CanvasPainter::PaintBranch(const SceneObject& object, const glm::mat4& branchMatrix, float branchAlpha) {
    if (!object.IsActive()) return;
    // A disabled canvas hides its whole branch; an enabled nested one is painted as part of this
    // drawing.
    if (const auto nested = object.Get<Canvas>(); nested && !nested->IsEnabled()) return;
    if (const auto group = object.Get<FadeGroup>(); group && group->IsEnabled()) {
        // Fades multiply down the tree: 0.5 inside 0.5 leaves 0.25.
        branchAlpha *= Clamp01(group->alpha);
    }
    if (branchAlpha <= 0.0f) return;

    if (const auto graphic = object.Get<Graphic>();
        graphic && graphic->IsEnabled() && graphic->color.a > 0.0f) {
        // `AddFan` and `PixelsPerUnit` read these two, so they must be set before the graphic
        // paints. Children come afterwards and so lie over their parent.
        matrix = branchMatrix;
        alpha = branchAlpha;
        log::Guard(object.name, [&] { graphic->Paint(*this); });
    }

    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const Transform& child = transform.Child(i);
        PaintBranch(child.Owner(), branchMatrix * child.LocalMatrix(), branchAlpha);
    }
}

void CanvasPainter::AddFan(std::span<const Corner> corners, const std::shared_ptr<Texture>& texture,
                           Color color) {
    const Color32 tint = Color32::From(color.WithAlpha(color.a * alpha));
    // Leaving before any vertex is added keeps unused vertices out of the drawing.
    if (tint.a == 0 || corners.size() < 3) return;

    // Indices count from the start of the drawing's vertices, so a fan can join an earlier run
    // without its vertices moving.
    const auto first = static_cast<std::uint32_t>(drawing.vertices.size());
    // Bounds turned inside out, which the first corner replaces on both sides.
    Rect bounds{glm::vec2(std::numeric_limits<float>::max()),
                glm::vec2(std::numeric_limits<float>::lowest())};
    for (const Corner& corner : corners) {
        const glm::vec3 position = matrix * glm::vec4(corner.position, 0.0f, 1.0f);
        drawing.vertices.push_back({position, corner.uv, tint});
        bounds = {glm::min(bounds.min, glm::vec2(position)), glm::max(bounds.max, glm::vec2(position))};
    }
    Run& run = RunFor(texture, bounds);
    // With `first` at 10, four corners give the triangles 10, 11, 12 and 10, 12, 13.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        run.indices.insert(run.indices.end(), {first, first + i - 1, first + i});
    // The run has to grow here, since later fans test their overlap against its bounds.
    run.bounds = {glm::min(run.bounds.min, bounds.min), glm::max(run.bounds.max, bounds.max)};
}

CanvasPainter::Run& CanvasPainter::RunFor(const std::shared_ptr<Texture>& texture, const Rect& bounds) {
    // Blended, what is drawn later lies over what came before wherever the two meet. Where they do not,
    // the order makes no difference, so a fan may go back past runs that it does not reach. In the world
    // the drawing's plane says nothing of what covers what, so there the order stays as it is.
    if (drawing.placement != CanvasDrawing::Placement::World) {
        // From the newest run back. After runs of textures A and B, another fan of A joins the
        // first run if it is clear of B's bounds; if it overlaps them, it starts a third run, so
        // that it still covers B.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            if (run->texture == texture) return *run;
            if (Overlap(run->bounds, bounds)) break;
        }
    } else if (!runs.empty() && runs.back().texture == texture) {
        return runs.back();
    }
    return runs.emplace_back(Run{texture, {}, bounds});
}

void CanvasPainter::Finish() {
    for (Run& run : runs) {
        drawing.indices.insert(drawing.indices.end(), run.indices.begin(), run.indices.end());
        // A batch holds a count but no start, so batches and indices must be added in the same
        // order.
        drawing.batches.push_back({std::move(run.texture), static_cast<std::uint32_t>(run.indices.size())});
    }
    runs.clear();
}

void CanvasPainter::AddQuad(Rect area, Rect uv, const std::shared_ptr<Texture>& texture, Color color) {
    const Corner corners[] = {{area.min, uv.min},
                              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}},
                              {area.max, uv.max},
                              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}}};
    AddFan(corners, texture, color);
}

float CanvasPainter::PixelsPerUnit() const {
    // The first two columns show how long a unit along x and y is drawn; the longer one counts, so
    // stretched graphics get enough detail.
    const float drawnLength = std::max(glm::length(glm::vec3(matrix[0])), glm::length(glm::vec3(matrix[1])));
    const Ref<Camera> camera = canvas.mode == CanvasMode::World ? canvas.ViewCamera() : Ref<Camera>();
    if (!camera) return drawnLength * pixelScale;

    // The near plane as a lower limit keeps the division below sound for a graphic at or behind
    // the camera. If half the view's height there is 5 units and the screen is 1000 high, a unit
    // covers 100 logical pixels.
    const float distance = std::max(camera->WorldToScreen(matrix[3]).z, camera->nearPlane);
    return drawnLength * pixelScale * ScreenSize().y / (2.0f * camera->HalfExtentAt(distance).y);
}

}  // namespace engine
