#include "engine/render/backend/edge_pass.h"

namespace engine {

EdgePass::EdgePass(const gl::ShaderLibrary& shaders)
    : finding(shaders, "edges", "#define FIND_EDGES\n"), smoothing(shaders, "edges") {
    glSamplerParameteri(unfiltered, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(unfiltered, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(unfiltered, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(unfiltered, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void EdgePass::Draw(const gl::Target& target) {
    glBindTexture(GL_TEXTURE_2D, target.SceneColor());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices);

    // The first pass copies the pixels away from edges and marks them; the second skips the marked ones,
    // which the software renderer does for whole blocks at a time, and smooths the rest.
    glStencilMask(0xff);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    finding.Use();
    glBindSampler(gl::kBaseMapUnit, unfiltered);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindSampler(gl::kBaseMapUnit, 0);

    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    smoothing.Use();
    glUniform2f(pixelSize, 1.0f / float(target.Size().x), 1.0f / float(target.Size().y));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace engine
