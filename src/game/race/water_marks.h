#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "foundation/values/references.h"

namespace engine {
class ParticleSystem;
}

/// Leaves a wake on the water below its object, which rides on the vehicle.
class WaterMarks : public engine::Component {
public:
    TagReference _waterTag;
    engine::LayerMask _groundLayer;  ///< Water, and whatever may lie over it.
    engine::Ref<engine::ParticleSystem> _waterParticle;
    /// How far the wake turns from straight back, as a share of a right angle.
    float _maxRotationAngle = 0.5f;

    /// Positive when `p` lies to the right of the line from `a` to `b`, and negative to its left.
    static float IsPointOnTheRightSide(glm::vec2 a, glm::vec2 b, glm::vec2 p);

protected:
    void OnFirstFrame() override;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    engine::Ref<engine::Transform> _carTransform;
    /// Positive on the vehicle's left, negative on its right, and 0 along its axis.
    float decisionPoint = 0.0f;
};
