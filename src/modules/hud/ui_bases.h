#pragma once

#include "engine/core/event.h"
#include "modules/lifecycle/game_behaviour.h"

namespace engine {
struct PointerEvent;
}

// Each of these classes has its own hooks on its events exactly while it is enabled.

/// Passes on the clicks of the `engine::Button` on its object. Without one it logs an error.
class UIButton : public GameBehaviour {
public:
    engine::Event<> OnButtonClickEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnButtonClick() = 0;

private:
    void RaiseClick() { OnButtonClickEvent.Raise(); }
};

/// Also passes on the presses and releases of the `engine::PointerRelay` on its object.
class UIButtonWithEventTrigger : public UIButton {
public:
    engine::Event<> OnButtonPointerDownEvent;
    engine::Event<> OnButtonPointerUpEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnButtonPointerDown() = 0;
    virtual void OnButtonPointerUp() = 0;

private:
    using TriggerEntry = engine::Listener<const engine::PointerEvent&>;

    void RaiseDown(const engine::PointerEvent&) { OnButtonPointerDownEvent.Raise(); }
    void RaiseUp(const engine::PointerEvent&) { OnButtonPointerUpEvent.Raise(); }

    // What this added to the relay when it was last enabled.
    TriggerEntry _eventTriggerEntryForPointerDown;
    TriggerEntry _eventTriggerEntryForPointerUp;
};

/// A panel that reports when it is shown and hidden.
class UIElement : public GameBehaviour {
public:
    engine::Ref<engine::SceneObject> _rootObject;

    engine::Event<> OnCanvasEnabledEvent;
    engine::Event<> OnCanvasDisabledEvent;

    engine::Ref<engine::SceneObject> RootObject() const { return _rootObject; }
    /// Every call is reported; showing only once the root's parents are active too.
    void SetCanvasVisibility(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnCanvasEnabled() = 0;
    virtual void OnCanvasDisabled() = 0;

private:
    engine::Routine ReportWhenShown();
};
