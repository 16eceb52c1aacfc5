#include "engine/render/backend/renderer.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/render/canvas_drawing.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/portrait.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

using Smoothing = gl::Target::Smoothing;

constexpr std::string_view kPrograms[] = {"canvas", "edges", "shadow", "sky", "surface"};

std::vector<CanvasDrawing> CollectCanvases(float pixelScale) {
    std::vector<CanvasDrawing> canvases;
    for (const Ref<CanvasSource>& source : Refs<CanvasSource>(Use<Stage>().canvasSources)) {
        if (source) source->CollectCanvases(pixelScale, canvases);
    }
    return canvases;
}

void StraightenAlpha(Texture& picture) {
    for (Color32& pixel : picture.Pixels()) {
        if (pixel.a != 0) pixel = Color32::From(pixel.ToColor().Shaded(255.0f / pixel.a));
    }
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& shaderFolder, bool antiAliasing, bool shadows)
    : shaders(shaderFolder, kPrograms), antiAliasing(antiAliasing), shadows(shadows) {
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // Every shader premultiplies its alpha.
    glDisable(GL_DITHER);
}

void Renderer::Render(glm::ivec2 size) {
    assets.DropUnused();
    if (!target || target->Size() != size)
        target.emplace(size, antiAliasing ? Smoothing::Apart : Smoothing::None);

    const std::vector<CanvasDrawing> canvases = CollectCanvases(float(size.y) / ScreenSize().y);
    for (const CanvasDrawing& canvas : canvases) {
        for (const CanvasDrawing::Batch& batch : canvas.batches) RenderPortraitIfDue(batch.texture);
    }

    const Camera* mainCamera = Camera::Main().Get();
    if (mainCamera) {
        DrawScene(*mainCamera);
    } else {
        target->BindScene();
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : Use<Stage>().cameras) {
        if (camera->overlay) DrawScene(*camera);
    }
    // Canvases come after the smoothing, which would blur their text; those in the world are still tested
    // against the depth of the scene.
    if (antiAliasing) {
        if (!edgePass) edgePass.emplace(shaders);
        edgePass->Draw(*target);
    } else {
        target->Resolve();
    }
    DrawCanvases(canvases, /*overlays=*/false, mainCamera);
    DrawCanvases(canvases, /*overlays=*/true, mainCamera);
}

void Renderer::Present(PixelArea place, glm::ivec2 windowSize) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (place.size != windowSize) glClear(GL_COLOR_BUFFER_BIT);
    target->Present(place.origin);
}

Texture Renderer::ReadPicture() const {
    Texture picture = target->Read();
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

void Renderer::DrawCanvases(const std::vector<CanvasDrawing>& canvases, bool overlays, const Camera* camera) {
    for (const CanvasDrawing& canvas : canvases) {
        if ((canvas.placement == CanvasDrawing::Placement::Overlay) != overlays) continue;
        if (!canvasPass) canvasPass.emplace(shaders, assets);
        canvasPass->Draw(canvas, camera);
    }
}

void Renderer::RenderPortraitIfDue(const std::shared_ptr<const Texture>& texture) {
    if (!assets.AwaitsPortrait(texture)) return;

    DrawList list(ViewOf(*texture->portrait));
    for (const Portrait::Piece& piece : texture->portrait->pieces) {
        const Material* material = piece.material ? piece.material.get() : Material::Plain().get();
        list.Add({piece.mesh, material, piece.matrix, piece.section});
    }
    list.Sort();

    const gl::Target easel(texture->Size(), Smoothing::Multisampled);
    scenePass.Draw(list, easel, ScenePass::Background::Transparent);
    easel.Resolve();
    Texture rendered = easel.Read();
    StraightenAlpha(rendered);
    assets.SetPortraitPixels(texture, rendered);
}

}  // namespace engine
