/*
 * Ties controls and panels to events that derived classes handle through virtual methods. Enabling
 * adds the object's own handler to its event and hooks a raising method onto the control, so a
 * click or press runs from the control through the event to the handler and to outside listeners.
 * Disabling undoes both. Overrides call their base class first, which keeps the hooks of the whole
 * chain paired.
 */
#include "modules/hud/ui_bases.h"

#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"

namespace {

// Logs a missing component and returns an empty reference, so the caller can skip its hook.
// Disabling uses a plain `Get` instead, so the same lack is not logged again.
template <class T>
engine::Ref<T> RequiredOn(const engine::SceneObject& object) {
    const auto found = object.Get<T>();
    if (!found) engine::log::Error("{} has no {}", object.name, engine::TypeName(typeid(T)));
    return found;
}

}  // namespace

void UIButton::OnEnable() {
    GameBehaviour::OnEnable();
    OnButtonClickEvent.Add(this, &UIButton::OnButtonClick);
    if (const auto button = RequiredOn<engine::Button>(Owner()))
        button->onClick.Add(this, &UIButton::RaiseClick);
}

void UIButton::OnDisable() {
    GameBehaviour::OnDisable();
    OnButtonClickEvent.Remove(this, &UIButton::OnButtonClick);
    if (const auto button = Owner().Get<engine::Button>())
        button->onClick.Remove(this, &UIButton::RaiseClick);
}

void UIButtonWithEventTrigger::OnEnable() {
    UIButton::OnEnable();
    OnButtonPointerDownEvent.Add(this, &UIButtonWithEventTrigger::OnButtonPointerDown);
    OnButtonPointerUpEvent.Add(this, &UIButtonWithEventTrigger::OnButtonPointerUp);
    if (const auto relay = RequiredOn<engine::PointerRelay>(Owner())) {
        // The returned entries are kept because `OnDisable` removes the relay's listeners by them.
        _eventTriggerEntryForPointerDown = relay->onDown.Add(this, &UIButtonWithEventTrigger::RaiseDown);
        _eventTriggerEntryForPointerUp = relay->onUp.Add(this, &UIButtonWithEventTrigger::RaiseUp);
    }
}

void UIButtonWithEventTrigger::OnDisable() {
    UIButton::OnDisable();
    OnButtonPointerDownEvent.Remove(this, &UIButtonWithEventTrigger::OnButtonPointerDown);
    OnButtonPointerUpEvent.Remove(this, &UIButtonWithEventTrigger::OnButtonPointerUp);
    if (const auto relay = Owner().Get<engine::PointerRelay>()) {
        relay->onDown.Remove(_eventTriggerEntryForPointerDown);
        relay->onUp.Remove(_eventTriggerEntryForPointerUp);
    }
}

// Hiding is reported before this returns, while showing is left to a routine that may have to wait
// for inactive parents. Without a root, an error is logged and neither event is raised.
void UIElement::SetCanvasVisibility(bool value) {
    if (!_rootObject) return engine::log::Error("{} has no root object to show or hide", Owner().name);
    _rootObject->SetActive(value);
    if (value) {
        StartRoutine(ReportWhenShown());
    } else {
        OnCanvasDisabledEvent.Raise();
    }
}

void UIElement::OnEnable() {
    GameBehaviour::OnEnable();
    OnCanvasEnabledEvent.Add(this, &UIElement::OnCanvasEnabled);
    OnCanvasDisabledEvent.Add(this, &UIElement::OnCanvasDisabled);
}

void UIElement::OnDisable() {
    GameBehaviour::OnDisable();
    OnCanvasEnabledEvent.Remove(this, &UIElement::OnCanvasEnabled);
    OnCanvasDisabledEvent.Remove(this, &UIElement::OnCanvasDisabled);
}

// The root is tested again after each wait because it may be destroyed meanwhile; the routine then
// ends without a report.
engine::Routine UIElement::ReportWhenShown() {
    while (_rootObject && !_rootObject->IsActive()) co_await engine::NextFrame();
    if (_rootObject) OnCanvasEnabledEvent.Raise();
}
