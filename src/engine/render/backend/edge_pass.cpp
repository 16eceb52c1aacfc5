#include "engine/render/backend/edge_pass.h"

namespace engine {

void EdgePass::Draw(const gl::Target& target) {
    target.Resolve();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program.Use();
    glUniform2f(pixelSize, 1.0f / float(target.Size().x), 1.0f / float(target.Size().y));
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
