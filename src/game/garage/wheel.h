#pragma once

#include "game/garage/part.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

/// A wheel climbs the bumps of its own level and below.
enum class WheelLevel { Basic = 0, Medium = 1, Large = 2 };

class Wheel final : public Part {
public:
    WheelLevel wheelLevel = WheelLevel::Basic;
    engine::Ref<engine::Transform> tire;
    engine::Ref<engine::SceneObject> axel;     ///< Shown while the wheel is fitted.
    engine::Ref<engine::MeshRenderer> treads;  ///< The belt, if it has one.
    engine::Ref<engine::ParticleSystem> waterParticle;

    glm::vec3 connectedAnchorValue;  ///< Where it hangs, in the car's space.
    engine::Ref<Part> root;          ///< The cockpit or block that takes its hits.
};
