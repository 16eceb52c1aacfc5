#include "engine/render/backend/renderer.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/render/draw_list.h"
#include "engine/render/internal/canvas_drawing.h"
#include "engine/render/material.h"
#include "engine/render/portrait.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

using Smoothing = gl::Target::Smoothing;

constexpr std::string_view kPrograms[] = {"canvas", "edges", "shadow", "sky", "surface"};
/// A larger portrait is drawn a piece of this size at a time, which bounds the memory that its samples take.
/// Like the sides of most pictures, it is no power of two: a software renderer compiles its shaders apart for
/// the textures whose sides are, and the first easel of the other kind made a frame 35 ms longer.
constexpr int kEaselSide = 240;

std::vector<CanvasDrawing> CollectCanvases(float pixelScale) {
    std::vector<CanvasDrawing> canvases;
    for (const Ref<CanvasSource>& source : Refs<CanvasSource>(Use<Stage>().canvasSources)) {
        if (source) source->CollectCanvases(pixelScale, canvases);
    }
    return canvases;
}

/// Narrows clip space to the piece of a picture of this size that starts at `origin` and fills the easel.
glm::mat4 PieceToClip(glm::ivec2 pictureSize, glm::ivec2 origin, glm::ivec2 easelSize) {
    const glm::vec2 scale = glm::vec2(pictureSize) / glm::vec2(easelSize);
    const glm::vec2 shift = glm::vec2(pictureSize - 2 * origin) / glm::vec2(easelSize) - 1.0f;
    glm::mat4 matrix(1.0f);
    matrix[0].x = scale.x;
    matrix[1].y = scale.y;
    matrix[3] = {shift, 0.0f, 1.0f};
    return matrix;
}

void CopyInto(Texture& picture, const Texture& piece, glm::ivec2 origin) {
    const int width = std::min(piece.Width(), picture.Width() - origin.x);
    const int height = std::min(piece.Height(), picture.Height() - origin.y);
    for (int row = 0; row < height; ++row) {
        const auto from = piece.Pixels().begin() + std::ptrdiff_t(row) * piece.Width();
        std::copy(from, from + width,
                  picture.Pixels().begin() + std::ptrdiff_t(origin.y + row) * picture.Width() + origin.x);
    }
}

void StraightenAlpha(Texture& picture) {
    for (Color32& pixel : picture.Pixels()) {
        if (pixel.a != 0) pixel = Color32::From(pixel.ToColor().Shaded(255.0f / pixel.a));
    }
}

/// Runs `beforeWindow`, then binds the window, blackened around the place of the picture.
void BindWindow(PixelArea place, glm::ivec2 windowSize, const std::function<void()>& beforeWindow) {
    if (beforeWindow) beforeWindow();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (place.size != windowSize) glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& shaderFolder, bool antiAliasing, bool shadows)
    : shaders(shaderFolder, kPrograms), antiAliasing(antiAliasing), shadows(shadows) {
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // Every shader premultiplies its alpha.
    glDisable(GL_DITHER);
}

void Renderer::Render(PixelArea place, glm::ivec2 windowSize, const std::function<void()>& beforeWindow) {
    DrawPicture(place, windowSize, beforeWindow);
    // Hands the last of the frame to a software renderer's workers, which would otherwise start on it only
    // when the window shows it.
    glFlush();
    // Programs are made when first needed, a few at a time, so a frame that made some is a good moment.
    shaders.ReleaseCompiler();
    easel.reset();
}

void Renderer::DrawPicture(PixelArea place, glm::ivec2 windowSize,
                           const std::function<void()>& beforeWindow) {
    assets.DropUnused();
    if (!target || target->Size() != place.size)
        target.emplace(place.size, antiAliasing ? Smoothing::Apart : Smoothing::None);

    const std::vector<CanvasDrawing> canvases = CollectCanvases(float(place.size.y) / ScreenSize().y);
    RenderPortraitsOf(canvases);
    const Camera* mainCamera = Camera::Main().Get();
    DrawScenes(mainCamera);
    // Canvases come after the smoothing, which would blur their text; those in the world are still tested
    // against the depth of the scene. Smoothed, the picture is drawn straight into the window, or it would
    // have to be copied there.
    if (antiAliasing) {
        BindWindow(place, windowSize, beforeWindow);
        SmoothIntoWindow(place, canvases, mainCamera);
    } else {
        target->Resolve();
        DrawCanvases(canvases, mainCamera, {});
        BindWindow(place, windowSize, beforeWindow);
        target->Present(place.origin);
    }
}

void Renderer::RenderPortraitsOf(const std::vector<CanvasDrawing>& canvases) {
    for (const CanvasDrawing& canvas : canvases) {
        for (const CanvasDrawing::Batch& batch : canvas.batches) RenderPortraitIfDue(batch.texture);
    }
}

void Renderer::DrawScenes(const Camera* mainCamera) {
    if (mainCamera) {
        DrawScene(*mainCamera);
    } else {
        target->BindScene();
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : Use<Stage>().cameras) {
        if (camera->overlay) DrawScene(*camera);
    }
}

void Renderer::SmoothIntoWindow(PixelArea place, const std::vector<CanvasDrawing>& canvases,
                                const Camera* mainCamera) {
    glViewport(place.origin.x, place.origin.y, place.size.x, place.size.y);
    // With no scene there is nothing to smooth, and a first frame of the interface alone need not wait for
    // the smoothing pass to be compiled.
    if (Use<Stage>().cameras.empty()) {
        glClear(GL_COLOR_BUFFER_BIT);
        DrawCanvases(canvases, mainCamera, {});
        return;
    }
    if (!edgePass) edgePass.emplace(shaders);
    edgePass->Draw(*target);
    DrawCanvases(canvases, mainCamera, {target->SceneDepth(), place.origin});
}

Texture Renderer::ReadPicture(PixelArea place) const {
    Texture picture(place.size.x, place.size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(place.origin.x, place.origin.y, place.size.x, place.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    for (Color32& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

void Renderer::DrawScene(const Camera& camera) {
    DrawList list(ViewOf(camera, shadows && !camera.overlay));
    Use<Stage>().Fill(list, camera.visibleLayers);
    list.Sort();
    for (const auto* items : {&list.Opaque(), &list.Blended()}) {
        for (const DrawItem& item : *items) RenderPortraitIfDue(item.material->BaseMap());
    }
    scenePass.Draw(list, *target, camera.overlay ? ScenePass::Background::Keep : ScenePass::Background::Sky);
}

void Renderer::DrawCanvases(const std::vector<CanvasDrawing>& canvases, const Camera* camera,
                            const CanvasPass::SceneDepth& depth) {
    for (const bool overlays : {false, true}) {
        for (const CanvasDrawing& canvas : canvases) {
            if ((canvas.placement == CanvasDrawing::Placement::Overlay) != overlays) continue;
            if (!canvasPass) canvasPass.emplace(shaders, assets);
            canvasPass->Draw(canvas, camera, depth);
        }
    }
}

void Renderer::RenderPortraitIfDue(const std::shared_ptr<const Texture>& texture) {
    if (!assets.AwaitsPortrait(texture)) return;

    const View whole = ViewOf(*texture->GetPortrait());
    const glm::ivec2 size = texture->Size();
    const glm::ivec2 easelSize = glm::min(size, glm::ivec2(kEaselSide));
    if (!easel || easel->Size() != easelSize) easel.emplace(easelSize, Smoothing::Multisampled);
    Texture rendered(size.x, size.y);
    for (glm::ivec2 origin{0, 0}; origin.y < size.y; origin.y += easel->Size().y) {
        for (origin.x = 0; origin.x < size.x; origin.x += easel->Size().x) {
            View piece = whole;
            piece.toClip = PieceToClip(size, origin, easel->Size()) * whole.toClip;
            DrawList list(piece);
            for (const Portrait::Piece& part : texture->GetPortrait()->pieces) {
                const Material* material = part.material ? part.material.get() : Material::Plain().get();
                list.Add({part.mesh, material, part.matrix, part.section});
            }
            list.Sort();
            scenePass.Draw(list, *easel, ScenePass::Background::Transparent);
            easel->Resolve();
            CopyInto(rendered, easel->Read(), origin);
        }
    }
    StraightenAlpha(rendered);
    assets.SetPortraitPixels(texture, rendered);
}

}  // namespace engine
