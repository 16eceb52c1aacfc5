#pragma once

#include <glm/glm.hpp>

namespace engine {

struct View;

/// The uniform block of `view.glsl`, field for field.
struct ViewBlock {
    ViewBlock(const View& view, glm::ivec2 targetSize);

    glm::mat4 toClip;
    glm::mat4 toShadowClip;
    glm::vec4 eyeAndTime;
    glm::vec4 towardSun;
    glm::vec4 sunLight;
    glm::vec4 skyLight;
    glm::vec4 groundLight;
    glm::vec4 zenith;
    glm::vec4 horizon;
    glm::vec4 skyRamp;
    glm::vec4 fogRamp;
    glm::vec4 shadowRamp;
    glm::vec4 shadowShape;
};

}  // namespace engine
