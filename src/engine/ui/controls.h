#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class Image;
class Widget;

/// Turns clicks on the graphics on and below its object into an event. Disabled, it ignores them.
class Button final : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
public:
    Ref<Transform> face;  ///< What sinks while the button is held down; optional.
    float dip = 0.0f;     ///< Canvas units that it sinks.

    BindableEvent<> onClick;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void SinkTo(float newDepth);

    bool held = false;
    float depth = 0.0f;
};

/// A switch that a click flips.
class Toggle final : public Component, public PointerClickHandler {
public:
    Ref<SceneObject> onMark;  ///< Active exactly while the toggle is on; optional.

    BindableEvent<bool> onChanged;

    bool IsOn() const { return on; }
    /// Raises `onChanged` if this is a change.
    void SetOn(bool newOn);

    void OnPointerClick(const PointerEvent&) override { SetOn(!on); }

protected:
    void OnCreate() override { Show(); }

private:
    void Show() const;

    bool on = false;
};

/// A number chosen by pressing or dragging along the width of its object's rectangle.
class Slider final : public Component, public PointerDownHandler, public PointerDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Ref<Image> fill;     ///< Its fill amount follows the value; optional.
    Ref<Widget> handle;  ///< Anchored along its parent's width by the value; optional.

    BindableEvent<float> onChanged;

    float Value() const { return value; }
    /// Clamps to the range, and raises `onChanged` if this is a change.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override { Show(); }

private:
    void Show() const;

    float value = 0.0f;
};

/// Offers its object's presses and releases as events, to code that is not a handler itself.
class PointerRelay final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    BindableEvent<const PointerEvent&> onDown;
    BindableEvent<const PointerEvent&> onUp;

    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
};

}  // namespace engine
