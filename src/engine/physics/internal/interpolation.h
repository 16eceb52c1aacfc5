#pragma once

#include <vector>

#include "engine/physics/internal/pose.h"

namespace engine::physics {

/// Sets transforms back along their last step's motion for the picture, and forward again afterwards. A frame
/// thus shows the world as it was one step before its own time, which moves evenly at any frame rate.
class Interpolation {
public:
    /// A follower's motion is found by watching its transform.
    void AddFollower(Transform& transform);
    void RemoveFollower(const Transform& transform);
    void CountStep() { ++stepsThisFrame; }
    /// Once a frame.
    void SampleFollowers();

    /// Has the next `Show` set this transform back. Parents must come before their children.
    void Include(Transform& transform, const Pose& lastMotion);
    /// `fraction` is how far the frame's time has got toward the next step.
    void Show(float fraction);
    /// A transform that has been set since `Show` stays as it was set.
    void Undo();

private:
    struct Follower {
        Transform* transform;
        Pose sample;
        Pose lastMotion;
    };

    struct Shown {
        Ref<Transform> transform;
        Pose pose;
        Pose lastMotion;
        Ref<Transform> parent;
        Pose localPose;
        Pose shownLocalPose;
    };

    std::vector<Follower> followers;
    std::vector<Shown> shown;
    int stepsThisFrame = 0;
};

}  // namespace engine::physics
