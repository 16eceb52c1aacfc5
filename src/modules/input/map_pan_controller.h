#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class DragReporter;

/// Pans an object over a bounded area by drags on a touch area, and lets it glide to a stop. The pan's axes
/// are the object's own on the first frame, made level.
class MapPanController : public engine::Component {
public:
    engine::Ref<DragReporter> dragReporter;
    engine::Ref<engine::Transform> dragTarget;
    glm::vec2 dragMult;       ///< Speed gained for each pixel dragged, on a screen of 900 by 1800.
    glm::vec2 positionRange;  ///< How far the pan goes to either side, along each axis.
    float maxSpeed = 0.0f;    ///< Units a second.

    engine::Event<> onPanApplied;  ///< Every frame.

    /// Jumps to a pan position.
    void Focus(glm::vec2 position);

protected:
    void OnFirstFrame() override;

private:
    void OnLateFrame() override;
    void OnDragged(glm::vec2 delta);

    void Apply();

    bool axesKnown = false;
    glm::vec2 resMult;  ///< From this screen's pixels to those of the reference screen.
    glm::vec3 forward;
    glm::vec3 right;
    float og_height = 0.0f;
    // The pan position, along `right` and `forward`.
    float x = 0.0f;
    float y = 0.0f;
    glm::vec3 pos;  ///< The target's local position, as last applied.
    glm::vec2 velocity;
};
