#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class CarController;

/// Acts on what the vehicle touches: hazards, damage zones, boost pads and the finish. The wheels have bodies
/// of their own, and pass their contacts on to the public functions.
class CarEnvironmentListener : public engine::Component {
public:
    engine::LayerMask collisionDamageLayer;  ///< What hurts on impact, if it has a `DamagePhysics`.

    void OnCollisionEnter_Core(const engine::Collision& collision);
    void OnTriggerEnter_Core(engine::Collider& other);
    void OnTriggerStay_Core(engine::Collider& other);
    void OnTriggerExit_Core(engine::Collider& /*other*/) {}

protected:
    void OnCreate() override;
    void OnCollisionEnter(const engine::Collision& collision) override { OnCollisionEnter_Core(collision); }
    void OnTriggerEnter(engine::Collider& other) override { OnTriggerEnter_Core(other); }
    void OnTriggerStay(engine::Collider& other) override { OnTriggerStay_Core(other); }
    void OnTriggerExit(engine::Collider& other) override { OnTriggerExit_Core(other); }

private:
    void OnPhysicsStep() override;

    engine::Ref<CarController> carController;
    bool boosted = false;  ///< Whether a pad has charged the vehicle in this physics step.
};
