#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

/// Reports how far the held pointer moves in each frame.
class InputHandler final : public engine::Component {
public:
    float inputSensitivity = 1.0f;  ///< Read once, before the first frame.

    /// In screen widths times the sensitivity. A release leaves the last value standing.
    static glm::vec2 DeltaPosition();
    static float Horizontal() { return DeltaPosition().x; }
    static float Vertical() { return DeltaPosition().y; }

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;

    glm::vec2 inputPosition;  ///< Pixels.
    glm::vec2 prevInputPosition;
    float screenFactor = 0.0f;
    bool isDragging = false;
};

namespace InputExtension {

/// Whether any element of the interface is under the pointer.
bool IsPointerOverUI();

}  // namespace InputExtension
