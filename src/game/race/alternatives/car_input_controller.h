#pragma once

#include <glm/glm.hpp>

#include "modules/lifecycle/game_behaviour.h"

namespace engine {
class Label;
}

class InputSystem;

/// An invisible joystick around the point where the finger came down. The faster the finger last moved
/// sideways, the faster the value follows it.
class CarInputController : public GameBehaviour {
public:
    static inline engine::Ref<CarInputController> Instance;

    float _horizontalMultiplier = 1.0f;   ///< The value at the rim.
    float _touchInputResponse = 0.5f;     ///< Change in a second, for each pixel of the last movement.
    float _touchJoystickRadius = 192.0f;  ///< Pixels.

    float Horizontal() const { return _horizontal; }

protected:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CarInputControllerDebug;

    void OnTouchDown(glm::vec3 position, int) { touchDownPosition = position; }
    void OnDrag(glm::vec3 delta, int) { _dragValueX = delta.x; }
    void OnTouch(glm::vec3 position, int);
    void OnTouchUp(glm::vec3, int);

    engine::Ref<InputSystem> source;
    glm::vec3 touchDownPosition;

    // A release clears them all. The debug view has lines for the last five, which nothing measures.
    float _horizontal = 0.0f;
    float _dragValueX = 0.0f;  ///< Pixels that the finger moved sideways in its last frame.
    float _dragMaxValueX = 0.0f;
    float _targetedDragValueX = 0.0f;
    float _cumalitiveDragValueX = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 0.0f;
};

/// Shows the readings of the `CarInputController`.
class CarInputControllerDebug : public engine::Component {
public:
    engine::Ref<engine::Label> text;

private:
    void OnFrame() override;
};
