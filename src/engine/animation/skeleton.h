#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class Transform;

/// The transforms that a set of clips moves, and the poses in which they were found.
class Skeleton {
public:
    /// How far one bone is from its rest.
    struct Offset {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale{1.0f};
    };
    /// An offset for each bone.
    using Pose = std::vector<Offset>;

    /// Finds the clip's transforms below `root`. A missing one is logged and left out.
    void Bind(const AnimationClip& clip, Transform& root);

    Pose RestPose() const { return Pose(bones.size()); }
    /// `clip` must be bound; `share` is the part of it that has been played.
    Pose Sample(const AnimationClip& clip, float share) const;
    static Pose Blend(Pose from, const Pose& to, float t);

    /// Sets only the channels that some bound clip moves.
    void Show(const Pose& pose) const;

private:
    struct Bone {
        Ref<Transform> transform;
        Offset rest;
        bool moved = false;
        bool turned = false;
        bool scaled = false;
    };

    struct BoundTrack {
        std::size_t track;
        std::size_t bone;
    };

    std::size_t BoneOf(Transform& transform);

    std::vector<Bone> bones;
    std::unordered_map<const AnimationClip*, std::vector<BoundTrack>> bindings;
};

}  // namespace engine
