/*
 * Converts points using a scale and a centre offset that `StandardizeCanvasForSpaceTransformation`
 * records. The conversions read that one record, so it has to be taken again when the screen size
 * or reference resolution changes.
 */
#include "foundation/extensions/space_extender.h"

#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/static.h"
#include "engine/ui/canvas.h"

namespace SpaceExtender {
namespace {

struct CanvasSpace {
    bool canvasStandardadized = false;
    float reverseScaleFactor = 1.0f;   ///< Canvas units to a screen pixel.
    glm::vec2 canvasCentreDifference;  ///< Half the screen, in canvas units.
};

engine::Static<CanvasSpace> recorded;

const CanvasSpace& Space() {
    if (!recorded->canvasStandardadized)
        throw std::logic_error("Canvas not standardized in this playthrough");
    return *recorded;
}

}  // namespace

void StandardizeCanvasForSpaceTransformation(const engine::CanvasScaler& scaler) {
    // A reference height of 1080 on a 1280 by 720 screen gives a factor of 1.5 and an offset of
    // (960, 540).
    const float factor = scaler.referenceResolution.y / engine::ScreenSize().y;
    *recorded = {true, factor, engine::ScreenSize() * factor * 0.5f};
}

glm::vec2 ConvertMouseSpaceToUISpace(glm::vec2 screenPosition) {
    // With those numbers, pixel (640, 360) scales to (960, 540) and lands on (0, 0).
    return screenPosition * Space().reverseScaleFactor - Space().canvasCentreDifference;
}

glm::vec2 ConvertMouseSpaceToUISpace(glm::vec3 screenPosition) {
    return ConvertMouseSpaceToUISpace(glm::vec2(screenPosition));
}

glm::vec2 ConvertUISpaceToMouseSpace(glm::vec2 canvasPosition) {
    // Undoes the steps in reverse order, the offset before the scale.
    return (canvasPosition + Space().canvasCentreDifference) / Space().reverseScaleFactor;
}

}  // namespace SpaceExtender
