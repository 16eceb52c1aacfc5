#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/backend/gl_objects.h"

namespace engine {

class DrawList;
struct DrawItem;
class GpuAssets;
class Material;
struct View;

/// Draws what one view sees: shadows, opaque surfaces, sky, and blended surfaces.
class ScenePass {
public:
    enum class Background { Sky, Transparent, Keep };

    ScenePass(const gl::ShaderLibrary& shaders, GpuAssets& assets) : shaders(shaders), assets(assets) {}

    /// Leaves the target's scene buffers bound, with the depth of what is opaque.
    void Draw(const DrawList& list, const gl::Target& target, Background background);

private:
    /// One variant of a shader, with the places of its per-item uniforms.
    struct ItemProgram : gl::Program {
        using gl::Program::Program;

        GLint toWorld = Uniform("toWorld");
        GLint normalToWorld = Uniform("normalToWorld");
        GLint tint = Uniform("tint");
        GLint emissionAndGloss = Uniform("emissionAndGloss");
        GLint uvTransform = Uniform("uvTransform");
        GLint coverage = Uniform("coverage");
        GLint paintColorAndHint = Uniform("paintColorAndHint");
        GLint paintPlacement = Uniform("paintPlacement");
        GLint maskToBaseMap = Uniform("maskToBaseMap");
    };

    struct ShadowMap {
        explicit ShadowMap(const gl::ShaderLibrary& shaders);

        gl::Image depth;
        gl::Framebuffer framebuffer;
        ItemProgram program;
    };

    void DrawShadows(const DrawList& list);
    void DrawSky(glm::vec4 skyRamp, glm::ivec2 targetSize);
    void DrawSurface(const DrawItem& item, const View& view);
    void BindPaint(const Material& material, const ItemProgram& program);
    void BindOutlines(const Material& material);
    void BindMask(const DrawItem& item, const ItemProgram& program);
    /// A coat is a texture that a shader lays over the base map.
    void BindCoat(int coat, const std::shared_ptr<const Texture>& texture);
    void DrawMesh(const DrawItem& item, const ItemProgram& program);
    /// Counts a draw's work, and hands what has been drawn so far to the rasteriser once there is enough.
    void HandOver(std::size_t triangles);
    const ItemProgram& SurfaceProgram(unsigned features);

    const gl::ShaderLibrary& shaders;
    GpuAssets& assets;
    gl::Buffer viewBlock;
    gl::VertexArray noVertices;
    // These stand in for the textures that a coated material lacks.
    std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1, colors::kWhite);
    std::shared_ptr<Texture> clear = std::make_shared<Texture>(1, 1, colors::kClear);

    // Each is made when it is first needed, because a software renderer takes long to compile a shader.
    std::map<unsigned, ItemProgram> surfacePrograms;
    std::optional<gl::Program> skyProgram;
    std::optional<ShadowMap> shadowMap;
    // What has been drawn since the rasteriser was last handed work, in triangles (a draw counts as some).
    std::size_t unhandedWork = 0;
};

}  // namespace engine
