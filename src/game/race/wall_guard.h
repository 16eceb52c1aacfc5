#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

/// Keeps the ends of a long vehicle out of the walls. Steering turns the body whatever is in the way, and can
/// swing a wheel through a wall faster than the contact pushes it back. It sits on the vehicle's body.
class WallGuard : public engine::Component {
public:
    engine::LayerMask walls;
    /// The nearest that the middle of a part may come. Under half a cell, so that a hit is still a contact.
    float clearance = 0.4f;

protected:
    /// After the steering.
    int ExecutionOrder() const override { return 10; }

private:
    void OnPhysicsStep() override;

    /// How far the deepest part is past its clearance in this direction.
    float Overreach(glm::vec3 outward) const;
};
