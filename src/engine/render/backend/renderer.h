#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/backend/canvas_pass.h"
#include "engine/render/backend/edge_pass.h"
#include "engine/render/backend/gpu_assets.h"
#include "engine/render/backend/scene_pass.h"

namespace engine {

/// Makes pictures of the running engine's scenes in the current OpenGL context.
class Renderer {
public:
    /// Throws `std::runtime_error` when a shader file of the folder cannot be read.
    Renderer(const std::filesystem::path& shaderFolder, bool antiAliasing, bool shadows);

    /// Draws the logical screen into its place in the window, and blackens the rest. Returns once the drawing
    /// is under way, not done. `beforeWindow` runs between the scenes, which are drawn off the window, and
    /// the first drawing into the window, which may show its last frame then.
    void Render(PixelArea place, glm::ivec2 windowSize, const std::function<void()>& beforeWindow = {});
    /// The picture last drawn into this place of the window, before the window shows it.
    Texture ReadPicture(PixelArea place) const;

private:
    void DrawPicture(PixelArea place, glm::ivec2 windowSize, const std::function<void()>& beforeWindow);
    void RenderPortraitsOf(const std::vector<CanvasDrawing>& canvases);
    /// Into the target: the main camera's scene, or a clear picture without one, then the overlay cameras'.
    void DrawScenes(const Camera* mainCamera);
    /// Smooths the scene into the bound window, and draws the canvases over it.
    void SmoothIntoWindow(PixelArea place, const std::vector<CanvasDrawing>& canvases,
                          const Camera* mainCamera);
    void DrawScene(const Camera& camera);
    /// Those in the world and on a camera's plane first, then the overlays.
    void DrawCanvases(const std::vector<CanvasDrawing>& canvases, const Camera* camera,
                      const CanvasPass::SceneDepth& depth);
    void RenderPortraitIfDue(const std::shared_ptr<const Texture>& texture);

    gl::ShaderLibrary shaders;
    bool antiAliasing;
    bool shadows;
    GpuAssets assets;
    ScenePass scenePass{shaders, assets};
    std::optional<CanvasPass> canvasPass;
    std::optional<EdgePass> edgePass;
    std::optional<gl::Target> target;
    /// Where portraits are rendered, a piece at a time. It serves every portrait of a frame, as a new screen
    /// brings several at once, and goes with the frame.
    std::optional<gl::Target> easel;
};

}  // namespace engine
