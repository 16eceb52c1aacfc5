#pragma once

#include "engine/render/backend/gl_objects.h"

namespace engine {

/// Smooths the steps along the edges of a finished scene, in one pass over its pixels: for a software
/// renderer far cheaper than shading and storing every pixel four times.
class EdgePass {
public:
    explicit EdgePass(const gl::ShaderLibrary& shaders) : program(shaders, "edges") {}

    /// Draws the scene of a target that is smoothed apart into its picture, and leaves the picture bound.
    void Draw(const gl::Target& target);

private:
    gl::Program program;
    GLint pixelSize = program.Uniform("pixelSize");
    gl::VertexArray noVertices;
};

}  // namespace engine
