/*
 * Enlists enabled groups with the rig system, which has each move its object to the weighted mean
 * of its members.
 */
#include "engine/camera/target_group.h"

#include "engine/camera/internal/camera_rig_system.h"
#include "engine/scene/scene_object.h"

namespace engine {

void TargetGroup::OnEnable() {
    Use<CameraRigSystem>().groups.push_back(this);
}

void TargetGroup::OnDisable() {
    std::erase(Use<CameraRigSystem>().groups, Ref(this));
}

void TargetGroup::MoveToCentre() const {
    glm::vec3 weightedSum;
    float totalWeight = 0.0f;
    for (const Member& member : members) {
        // Skipping weights of zero or less means the total is positive whenever a member counts,
        // which the division below relies on.
        if (!member.target || member.weight <= 0.0f) continue;
        weightedSum += member.target->Position() * member.weight;
        totalWeight += member.weight;
    }
    if (totalWeight > 0.0f) GetTransform().SetPosition(weightedSum / totalWeight);
}

}  // namespace engine
