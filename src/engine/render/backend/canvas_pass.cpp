/*
 * Draws a canvas as blended triangles, uploading its vertices and indices anew for each call. The
 * placement decides both the matrix and whether the scene can hide the canvas. Where it can, the
 * depth comes from the bound depth buffer, or from a texture that a second shader variant reads.
 * Blending and the depth mask stay as `Draw` sets them.
 */
#include "engine/render/backend/canvas_pass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/render/backend/gpu_assets.h"
#include "engine/render/internal/canvas_drawing.h"

namespace engine {
namespace {

using Placement = CanvasDrawing::Placement;

/// Spreads the logical screen over the picture, at one clip depth.
glm::mat4 ScreenToClip(float depth) {
    // Maps 0 to the screen's size onto -1 to 1: on a width of 1080, x = 540 gives 540 * 2 / 1080 -
    // 1 = 0. The third column stays zero, so a vertex's own z has no effect.
    glm::mat4 matrix(0.0f);
    matrix[0].x = 2.0f / ScreenSize().x;
    matrix[1].y = 2.0f / ScreenSize().y;
    matrix[3] = {-1.0f, -1.0f, depth, 1.0f};
    return matrix;
}

glm::mat4 CanvasToClip(const CanvasDrawing& canvas, const Camera* camera) {
    if (!camera || canvas.placement == Placement::Overlay) return ScreenToClip(0.0f);
    if (canvas.placement == Placement::World) return camera->ProjectionMatrix() * camera->ViewMatrix();

    // Kept between the near and far planes, or the whole canvas would be clipped. The second clamp
    // takes up rounding at either end.
    const float distance = Clamp(canvas.planeDistance, camera->nearPlane, camera->farPlane);
    const glm::vec4 clip = camera->ProjectionMatrix() * glm::vec4(0.0f, 0.0f, distance, 1.0f);
    return ScreenToClip(Clamp(clip.z / clip.w, -1.0f, 1.0f));
}

}  // namespace

CanvasPass::CanvasPass(const gl::ShaderLibrary& shaders, GpuAssets& assets)
    : assets(assets), plain(shaders, {}), depthFromTexture(shaders, "#define DEPTH_FROM_TEXTURE\n") {
    // The attributes record the buffer that is bound when they are described, so `vertices` has to
    // be bound first.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    gl::DescribeAttribute(gl::kPosition, 3, sizeof(CanvasVertex), offsetof(CanvasVertex, position));
    gl::DescribeAttribute(gl::kUv, 2, sizeof(CanvasVertex), offsetof(CanvasVertex, uv));
    gl::DescribeAttribute(gl::kColor, 4, sizeof(CanvasVertex), offsetof(CanvasVertex, color));
}

void CanvasPass::Draw(const CanvasDrawing& canvas, const Camera* camera, const SceneDepth& depth) {
    if (canvas.indices.empty() || (!camera && canvas.placement == Placement::World)) return;

    const bool hidden = camera && canvas.placement != Placement::Overlay;
    const bool fromTexture = hidden && depth.texture != 0;
    // With a depth texture the shader variant takes over the hiding, so the fixed test is off.
    gl::SetEnabled(GL_DEPTH_TEST, hidden && !fromTexture);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    const Variant& variant = fromTexture ? depthFromTexture : plain;
    variant.program.Use();
    glUniformMatrix4fv(variant.toClip, 1, GL_FALSE, glm::value_ptr(CanvasToClip(canvas, camera)));
    if (fromTexture) {
        glUniform2i(variant.pictureOrigin, depth.origin.x, depth.origin.y);
        glActiveTexture(GL_TEXTURE0 + gl::kSceneDepthUnit);
        glBindTexture(GL_TEXTURE_2D, depth.texture);
        // Makes the base map's unit active again, as `EdgePass::Draw` binds its texture without
        // choosing a unit.
        glActiveTexture(GL_TEXTURE0 + gl::kBaseMapUnit);
    }
    // The index buffer's binding belongs to the vertex array, so this comes before the indices are
    // filled.
    glBindVertexArray(layout);
    gl::Fill(GL_ARRAY_BUFFER, vertices, canvas.vertices, GL_STREAM_DRAW);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, canvas.indices, GL_STREAM_DRAW);

    std::size_t firstIndex = 0;
    // Batches lie end to end in the index buffer: counts of 6 and 12 start at 0 and 6. One without
    // a texture gets the white pixel, so the same program serves both kinds.
    for (const CanvasDrawing::Batch& batch : canvas.batches) {
        assets.Bind(batch.texture ? batch.texture : white);
        gl::DrawTriangles(firstIndex, batch.indexCount);
        firstIndex += batch.indexCount;
    }
}

}  // namespace engine
