#pragma once

#include "engine/render/backend/gl_objects.h"

namespace engine {

class Camera;
struct CanvasDrawing;
class GpuAssets;

/// Draws canvases into whatever is bound.
class CanvasPass {
public:
    CanvasPass(const gl::ShaderLibrary& shaders, GpuAssets& assets);

    /// Without a camera, a canvas on its plane is drawn like an overlay, and one in the world not at all.
    void Draw(const CanvasDrawing& canvas, const Camera* camera);

private:
    GpuAssets& assets;
    gl::Program program;
    GLint toClip = program.Uniform("canvasToClip");
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
    std::shared_ptr<const Texture> white = std::make_shared<Texture>(1, 1, colors::kWhite);
};

}  // namespace engine
