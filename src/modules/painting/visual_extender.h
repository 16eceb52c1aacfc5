#pragma once

#include <glm/glm.hpp>

namespace TROV::VisualExtender {

inline constexpr glm::vec2 halfV2{0.5f, 0.5f};

/// From a mesh's texture coordinate to that of a picture placed on it, as the paint shader does. `rotation`
/// is in whole turns.
glm::vec2 TranslateToSubUV(glm::vec2 uv, glm::vec2 offset, float scaling, float rotation);
/// Turns anticlockwise about the origin.
glm::vec2 Revolve(glm::vec2 v, float revolutionFraction);

}  // namespace TROV::VisualExtender
