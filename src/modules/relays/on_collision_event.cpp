/*
 * Hooks a component's two collision callbacks to the listener on its own object, which must be
 * there when OnCreate runs.
 */
#include "modules/relays/on_collision_event.h"

#include "engine/scene/scene_object.h"

void OnCollisionEvent::OnCreate() {
    OnCollisionEventListener& listener = *Owner().Get<OnCollisionEventListener>();
    listener.OnCollisionEnterEvent.Add(this, &OnCollisionEvent::OnCollisionEnterCallback);
    listener.OnCollisionExitEvent.Add(this, &OnCollisionEvent::OnCollisionExitCallback);
}
