#pragma once

#include <glm/glm.hpp>

namespace engine {
class CanvasScaler;
}

/// Between screen pixels and canvas units from the canvas's centre, for a canvas scaled by its height.
namespace SpaceExtender {

/// Until this has been called, the conversions throw `std::logic_error`.
void StandardizeCanvasForSpaceTransformation(const engine::CanvasScaler& scaler);

glm::vec2 ConvertMouseSpaceToUISpace(glm::vec2 screenPosition);
/// Ignores z.
glm::vec2 ConvertMouseSpaceToUISpace(glm::vec3 screenPosition);
glm::vec2 ConvertUISpaceToMouseSpace(glm::vec2 canvasPosition);

}  // namespace SpaceExtender
