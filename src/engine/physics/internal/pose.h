#pragma once

#include "engine/scene/transform.h"

namespace engine::physics {

/// A place and an attitude; or the difference between two, in world axes.
struct Pose {
    glm::vec3 position;
    glm::quat rotation;

    static Pose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }
    static Pose LocalOf(const Transform& transform) {
        return {transform.LocalPosition(), transform.LocalRotation()};
    }

    /// The motion that leads here from `start`.
    Pose Since(const Pose& start) const {
        return {position - start.position, rotation * glm::conjugate(start.rotation)};
    }
    /// This pose with `motion` taken back.
    Pose Before(const Pose& motion) const {
        return {position - motion.position, glm::conjugate(motion.rotation) * rotation};
    }
    /// A share of this motion.
    Pose Scaled(float share) const { return {position * share, Slerp(glm::quat(), rotation, share)}; }

    bool IsFinite() const { return engine::IsFinite(position) && engine::IsFinite(rotation); }
    bool operator==(const Pose&) const = default;
};

}  // namespace engine::physics
