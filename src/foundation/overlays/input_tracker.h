#pragma once

#include <memory>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

/// A marker that follows the pointer while the framework's state is `GameState::Game`. The first one to start
/// is kept across scenes, so it belongs on its canvas.
class InputTracker final : public engine::Component {
public:
    static inline engine::Ref<InputTracker> Instance;

    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<engine::Widget> target;  ///< The marker, anchored at the canvas's centre.
    engine::Ref<engine::Image> targetImage;
    std::shared_ptr<engine::Sprite> clickedSprite;
    std::shared_ptr<engine::Sprite> releaasedSprite;

    /// From screen pixels to canvas units from the centre. Valid from the first frame on.
    glm::vec2 ConvertMouseSpaceToUISpace(glm::vec2 screenPosition) const {
        return screenPosition * reverseScaleFactor - canvasCentreDifference;
    }
    /// Depth is left out.
    glm::vec2 ConvertMouseSpaceToUISpace(glm::vec3 screenPosition) const {
        return ConvertMouseSpaceToUISpace(glm::vec2(screenPosition));
    }

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    float reverseScaleFactor = 0.0f;
    glm::vec2 canvasCentreDifference;
};
