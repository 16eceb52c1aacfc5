/*
 * Maps texture coordinates onto a placed picture by shifting, scaling and turning them about its
 * middle.
 */
#include "modules/painting/visual_extender.h"

#include <cmath>

#include "engine/core/maths.h"

namespace TROV::VisualExtender {

glm::vec2 TranslateToSubUV(glm::vec2 uv, glm::vec2 offset, float scaling, float rotation) {
    // With no offset, scaling 2 and a quarter turn, (0.75, 0.5) becomes (0.5, 1).
    return halfV2 + Revolve((uv - offset - halfV2) * scaling, rotation);
}

glm::vec2 Revolve(glm::vec2 v, float revolutionFraction) {
    const float angle = revolutionFraction * 2.0f * engine::kPi;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

}  // namespace TROV::VisualExtender
