/*
 * Subscribes both trigger callbacks at creation rather than on enabling, which is why a disabled
 * component still hears them.
 */
#include "modules/relays/on_trigger_event.h"

#include "engine/scene/scene_object.h"

void OnTriggerEvent::OnCreate() {
    OnTriggerEventListener& listener = *Owner().Get<OnTriggerEventListener>();
    listener.OnTriggerEnterEvent.Add(this, &OnTriggerEvent::OnTriggerEnterCallback);
    listener.OnTriggerExitEvent.Add(this, &OnTriggerEvent::OnTriggerExitCallback);
}
