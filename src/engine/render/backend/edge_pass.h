#pragma once

#include "engine/render/backend/gl_objects.h"

namespace engine {

/// Smooths the steps along the edges of a finished scene: for a software renderer far cheaper than shading
/// and storing every pixel four times. A first pass over the pixels copies those on no edge and marks them in
/// the stencil, so that the dearer second pass, which smooths the others, skips the blocks with no edge.
class EdgePass {
public:
    explicit EdgePass(const gl::ShaderLibrary& shaders);

    /// Draws the scene of a target that is smoothed apart into the viewport of the bound framebuffer, which
    /// must have a stencil. Leaves the stencil marked.
    void Draw(const gl::Target& target);

private:
    gl::Program finding;
    gl::Program smoothing;
    GLint pixelSize = smoothing.Uniform("pixelSize");
    gl::Sampler unfiltered;
    gl::VertexArray noVertices;
};

}  // namespace engine
