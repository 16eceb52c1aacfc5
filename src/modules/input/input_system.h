#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Turns the primary pointer into events. Each carries screen pixels, with z at 0, and the finger's number,
/// which is always 0.
class InputSystem : public engine::Component {
public:
    engine::Event<glm::vec3, int> OnTouchDownEvent;
    engine::Event<glm::vec3, int> OnTouchEvent;  ///< In every frame in which it is held, the first included.
    engine::Event<glm::vec3, int> OnDragEvent;  ///< With the movement since the last frame, if there was any.
    engine::Event<glm::vec3, int> OnTouchUpEvent;

    /// Made on first use, and kept across scenes.
    static InputSystem& Instance();

protected:
    void OnFrame() override;

private:
    static inline engine::Ref<InputSystem> _Instance;

    glm::vec3 _previousTouchPosition;
};
