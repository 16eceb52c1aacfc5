#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {
class Canvas;
class Widget;
}  // namespace engine

/// An on-screen stick whose touch area is its own object. The base jumps under the finger, and trails one
/// that leaves its rim. A second joystick destroys its object.
class Joystick final : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerDragHandler,
                       public engine::PointerUpHandler {
public:
    static inline engine::Ref<Joystick> Instance;

    float handleRange = 1.0f;  ///< How far the knob travels, as a fraction of the base's radius.
    engine::Ref<engine::Widget> background;  ///< The base, a child of the touch area.
    engine::Ref<engine::Widget> handle;      ///< The knob, a child of the base.
    bool hideVisual = false;  ///< Unless set, the base is shown by a press and hidden by its release.

    /// Together no longer than 1.
    float X() const { return input.x; }
    float Y() const { return input.y; }
    bool IsDragging() const { return dragging; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    /// The anchored position that puts the base at this screen point.
    glm::vec2 BasePositionAt(glm::vec2 screenPoint) const;

    engine::Ref<engine::Widget> rect;
    engine::Ref<engine::Canvas> canvas;
    glm::vec2 radius;  ///< Canvas units.
    glm::vec2 input;
    bool dragging = false;
};
