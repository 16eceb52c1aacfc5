#pragma once

#include <memory>

#include "engine/core/maths.h"

namespace engine {
class Mesh;
}

namespace content {

inline constexpr int kZombieModelCount = 4;

/// One rigid piece of a zombie.
struct LimbModel {
    std::shared_ptr<engine::Mesh> mesh;  ///< About the joint.
    glm::vec3 joint;                     ///< From the point between the zombie's feet.
    engine::Bounds collider;             ///< About the joint.
};

/// A zombie 1.9 tall (without its hat) that faces +z with its arms hanging; a pitch of -90 stretches an arm
/// out. The legs and the torso hang on the hips, the head and the arms on the torso. Every variant has the
/// same joints and colliders.
struct ZombieModel {
    LimbModel hips;
    LimbModel torso;
    LimbModel head;
    LimbModel leftArm;
    LimbModel rightArm;
    LimbModel leftLeg;
    LimbModel rightLeg;
};

/// Office worker, ball player, road mender, farmhand. An unknown variant throws.
const ZombieModel& ZombieModelOf(int variant);

}  // namespace content
