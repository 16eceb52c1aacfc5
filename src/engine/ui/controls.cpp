/*
 * Turns pointer events into the state of buttons, toggles and sliders. Toggle and slider ignore a
 * value they already have; otherwise they store it, update their visuals and then notify, so
 * listeners find everything current.
 */
#include "engine/ui/controls.h"

#include "engine/ui/image.h"

namespace engine {

void Button::OnPointerDown(const PointerEvent&) {
    held = true;
    SinkTo(dip);
}

void Button::OnPointerUp(const PointerEvent&) {
    held = false;
    SinkTo(0.0f);
}

void Button::OnPointerClick(const PointerEvent&) {
    onClick.Raise();
}

void Button::OnPointerEnter(const PointerEvent&) {
    // `held` outlasts leaving the button, so a press that returns sinks the face again.
    if (held) SinkTo(dip);
}

void Button::OnPointerExit(const PointerEvent&) {
    SinkTo(0.0f);
}

void Button::OnDisable() {
    OnPointerUp({});
}

void Button::SinkTo(float newDepth) {
    // Moves the face by the difference only, so repeating a depth changes nothing and any other
    // offset is kept.
    if (face) face->SetLocalPosition(face->LocalPosition() + kUp * (depth - newDepth));
    depth = newDepth;
}

void Toggle::SetOn(bool newOn) {
    if (on == newOn) return;
    on = newOn;
    Show();
    onChanged.Raise(on);
}

void Toggle::Show() const {
    if (onMark) onMark->SetActive(on);
}

void Slider::SetValue(float newValue) {
    newValue = Clamp(newValue, minValue, maxValue);
    if (value == newValue) return;
    value = newValue;
    Show();
    onChanged.Raise(value);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    const Widget& track = Widget::Of(Owner());
    const std::optional<glm::vec2> point = track.ScreenToLocal(event.position);
    if (!point) return;
    const Rect area = track.LocalRect();
    // With values from 0 to 10 on a track from -100 to 100, a point at 50 gives 7.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, point->x)));
}

void Slider::Show() const {
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill) fill->fillAmount = fraction;
    if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

}  // namespace engine
