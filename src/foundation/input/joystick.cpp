#include "foundation/input/joystick.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace {

constexpr float kDeadZone = 0.01f;  ///< Of the radius.

}  // namespace

void Joystick::OnCreate() {
    if (Instance) {
        engine::Destroy(Owner());
    } else {
        Instance = this;
    }
    radius = background->Size() / 2.0f;
    canvas = engine::Canvas::RootOf(Owner());
    rect = engine::Widget::Of(Owner());
}

void Joystick::OnPointerDown(const engine::PointerEvent& event) {
    dragging = true;
    background->SetAnchoredPosition(BasePositionAt(event.position));
    if (!hideVisual) background->Owner().SetActive(true);
    OnPointerDrag(event);
}

void Joystick::OnPointerDrag(const engine::PointerEvent& event) {
    input = (event.position - background->LocalToScreen({})) / (radius * canvas->ScaleFactor());
    const float reach = glm::length(input);
    if (reach < kDeadZone) {
        input = {};
    } else if (reach > 1.0f) {
        input /= reach;
        background->SetAnchoredPosition(background->AnchoredPosition() + input * radius * (reach - 1.0f));
    }
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::OnPointerUp(const engine::PointerEvent&) {
    dragging = false;
    input = {};
    handle->SetAnchoredPosition({});
    if (!hideVisual) background->Owner().SetActive(false);
}

glm::vec2 Joystick::BasePositionAt(glm::vec2 screenPoint) const {
    const auto local = rect->ScreenToLocal(screenPoint);
    return local ? *local - (background->AnchorMax() - rect->Pivot()) * rect->Size() : glm::vec2();
}
