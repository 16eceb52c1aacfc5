/*
 * Raises an event when an entering collider's layer is in the mask.
 */
#include "modules/props/car_environment_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

void CarEnvironmentTrigger::OnTriggerEnter(engine::Collider& other) {
    if (triggerLayerMask.Contains(other.Owner().Layer())) onTriggerEnter.Raise();
}
