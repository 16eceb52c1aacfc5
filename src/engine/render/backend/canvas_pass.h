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

    /// Where the scene's depth lies, for the canvases that it hides.
    struct SceneDepth {
        /// A texture, or none for the depth buffer of what is bound.
        GLuint texture = 0;
        /// Where in what is bound the texture's first pixel lies.
        glm::ivec2 origin{0, 0};
    };

    /// Without a camera, a canvas on its plane is drawn like an overlay, and one in the world not at all.
    void Draw(const CanvasDrawing& canvas, const Camera* camera, const SceneDepth& depth);

private:
    struct Variant {
        Variant(const gl::ShaderLibrary& shaders, const std::string& defines)
            : program(shaders, "canvas", defines) {}

        gl::Program program;
        GLint toClip = program.Uniform("canvasToClip");
        GLint pictureOrigin = program.Uniform("pictureOrigin");
    };

    GpuAssets& assets;
    Variant plain;
    Variant depthFromTexture;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
    std::shared_ptr<const Texture> white = std::make_shared<Texture>(1, 1, colors::kWhite);
};

}  // namespace engine
