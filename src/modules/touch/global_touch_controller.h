#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Each carries a screen position with z = 0, and the touch's place among those of the frame. The engine
/// follows one finger, so that is 0.
using OnTouchDownEvent = engine::Event<glm::vec3, int>;
using OnTouchEvent = engine::Event<glm::vec3, int>;
using OnTouchUpEvent = engine::Event<glm::vec3, int>;

/// Turns each frame's touch into an event, so that its listeners need not poll. It outlives its scene.
class GlobalTouchController final : public engine::Component {
public:
    /// One listener's handlers; any may be empty.
    struct Handlers {
        OnTouchDownEvent::Listener down;
        OnTouchEvent::Listener held;
        OnTouchUpEvent::Listener up;
    };

    static inline engine::Ref<GlobalTouchController> Instance;

    bool enableOnAwake = true;

    OnTouchDownEvent OnTouchDown;
    OnTouchEvent OnTouch;  ///< In every frame between down and up, whether or not the finger has moved.
    OnTouchUpEvent OnTouchUp;

    void EnableTouchController() { SetEnabled(true); }
    void DisableTouchController(bool resetTouchEvents);

    /// Adds those of the handlers that are not there yet. The instance must exist.
    static void Register(const Handlers& handlers);
    static void Unregister(const Handlers& handlers);

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
};
