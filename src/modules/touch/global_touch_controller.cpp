/*
 * Reads the primary touch once a frame and raises one of three events according to its phase;
 * other components join and leave through the static Register and Unregister, which work on the
 * shared instance.
 */
#include "modules/touch/global_touch_controller.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "foundation/helpers/single_instance.h"

namespace {

void AddOnce(OnTouchEvent& event, const OnTouchEvent::Listener& handler) {
    // Registering the same handler again changes nothing, so it is not called twice for one touch.
    if (handler && !event.Contains(handler)) event.Add(handler);
}

}  // namespace

void GlobalTouchController::DisableTouchController(bool resetTouchEvents) {
    SetEnabled(false);
    // Without the reset, the listeners stay and hear touches again once the controller is enabled.
    if (!resetTouchEvents) return;
    OnTouchDown.Clear();
    OnTouch.Clear();
    OnTouchUp.Clear();
}

void GlobalTouchController::Register(const Handlers& handlers) {
    AddOnce(Instance->OnTouchDown, handlers.down);
    AddOnce(Instance->OnTouch, handlers.held);
    AddOnce(Instance->OnTouchUp, handlers.up);
}

void GlobalTouchController::Unregister(const Handlers& handlers) {
    // Listeners also unregister while they are being destroyed, when the instance may already be
    // gone.
    if (!Instance) return;
    Instance->OnTouchDown.Remove(handlers.down);
    Instance->OnTouch.Remove(handlers.held);
    Instance->OnTouchUp.Remove(handlers.up);
}

void GlobalTouchController::OnCreate() {
    SetEnabled(enableOnAwake);
    BecomeLastingInstance(Instance, *this);
}

void GlobalTouchController::OnFrame() {
    const auto touch = engine::input::PrimaryTouch();
    if (!touch) return;

    // Any phase other than Began and Ended counts as held.
    const OnTouchEvent& event = touch->phase == engine::TouchPhase::Began   ? OnTouchDown
                                : touch->phase == engine::TouchPhase::Ended ? OnTouchUp
                                                                            : OnTouch;
    event.Raise({touch->position, 0.0f}, 0);
}
