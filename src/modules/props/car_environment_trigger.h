#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

/// Raises an event for every collider of certain layers that enters its trigger.
class CarEnvironmentTrigger : public engine::Component {
public:
    engine::BindableEvent<> onTriggerEnter;
    engine::LayerMask triggerLayerMask;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
