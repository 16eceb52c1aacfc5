#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

/// Spins or swings the kinematic body on its object, so that it strikes whatever is in its way.
class MovingHazard : public engine::Component {
public:
    float spin = 0.0f;    ///< Degrees a second about the object's up axis.
    float swing = 0.0f;   ///< World units to either side, along the object's right axis.
    float period = 4.0f;  ///< Game seconds for a swing there and back.

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    engine::Ref<engine::RigidBody> body;
    glm::vec3 restPosition;
    glm::quat restRotation;
    float age = 0.0f;
};
