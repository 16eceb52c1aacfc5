/*
 * Sets transforms part of the way back along their last motion, and later restores them. Motions
 * are either given to Include or, for followers, measured by SampleFollowers; Show applies them
 * and Undo restores and empties the list. Each Show needs its Undo before the next, or entries
 * would pile up.
 */
#include "engine/physics/internal/interpolation.h"

#include <utility>

namespace engine::physics {

void Interpolation::AddFollower(Transform& transform) {
    followers.push_back({&transform, Pose::Of(transform)});
}

void Interpolation::RemoveFollower(const Transform& transform) {
    std::erase_if(followers, [&](const Follower& follower) { return follower.transform == &transform; });
}

void Interpolation::SampleFollowers() {
    const int steps = std::exchange(stepsThisFrame, 0);
    for (Follower& follower : followers) {
        const Pose now = Pose::Of(*follower.transform);
        // The motion is shared among the frame's steps: 6 units in 3 steps make 2. A frame without
        // steps keeps the earlier motion.
        if (steps > 0)
            follower.lastMotion = now.Since(follower.sample).Scaled(1.0f / static_cast<float>(steps));
        follower.sample = now;
    }
}

void Interpolation::Include(Transform& transform, const Pose& lastMotion) {
    shown.push_back(
        {transform, Pose::Of(transform), lastMotion, transform.Parent(), Pose::LocalOf(transform)});
}

void Interpolation::Show(float fraction) {
    for (const Follower& follower : followers) Include(*follower.transform, follower.lastMotion);
    for (Shown& entry : shown) {
        // At a fraction of 0.25, three quarters of the motion are taken back; at 1, none.
        const Pose between = entry.pose.Before(entry.lastMotion.Scaled(1.0f - fraction));
        entry.transform->ShowPose(between.position, between.rotation);
        // Read back rather than calculated, since Undo compares it exactly.
        entry.shownLocalPose = Pose::LocalOf(*entry.transform);
    }
}

void Interpolation::Undo() {
    for (const Shown& entry : shown) {
        // Under a new parent the remembered local pose would mean another place.
        if (!entry.transform || entry.transform->Parent() != entry.parent) continue;
        if (Pose::LocalOf(*entry.transform) != entry.shownLocalPose) continue;
        entry.transform->ShowLocalPose(entry.localPose.position, entry.localPose.rotation);
    }
    shown.clear();
}

}  // namespace engine::physics
