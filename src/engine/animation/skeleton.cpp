/*
 * Applies clips to transforms as offsets from their rest pose. Bind resolves each track's path to
 * a bone index, Sample and Blend work on poses indexed in the same way, and Show writes the result
 * to the transforms. A clip must be bound before it is sampled.
 */
#include "engine/animation/skeleton.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

using Channel = AnimationClip::Channel;

void Skeleton::Bind(const AnimationClip& clip, Transform& root) {
    const auto [binding, isNew] = bindings.try_emplace(&clip);
    // States may share a clip; binding it twice would apply its offsets twice.
    if (!isNew) return;
    for (std::size_t index = 0; index < clip.Tracks().size(); ++index) {
        const AnimationClip::Track& track = clip.Tracks()[index];
        const Ref<Transform> transform = track.path.empty() ? Ref(root) : root.Find(track.path);
        if (!transform) {
            log::Error("\"{}\" has no \"{}\" to animate", root.Owner().name, track.path);
            continue;
        }
        // A bone's rest pose is recorded when it is first bound, so binding has to happen before
        // animation moves the transform.
        const std::size_t bone = BoneOf(*transform);
        bones[bone].moved |= track.channel == Channel::Position;
        bones[bone].turned |= track.channel == Channel::Rotation;
        bones[bone].scaled |= track.channel == Channel::Scale;
        binding->second.push_back({index, bone});
    }
}

Skeleton::Pose Skeleton::Sample(const AnimationClip& clip, float share) const {
    Pose pose = RestPose();
    for (const BoundTrack& bound : bindings.at(&clip)) {
        const AnimationClip::Track& track = clip.Tracks().at(bound.track);
        const glm::vec3 value = track.At(share * clip.Length());
        Offset& offset = pose[bound.bone];
        switch (track.channel) {
            // Offsets accumulate, so several tracks may drive the same channel of one bone.
            case Channel::Position: offset.position += value; break;
            case Channel::Rotation: offset.rotation *= FromEuler(value); break;
            case Channel::Scale: offset.scale *= value; break;
        }
    }
    return pose;
}

Skeleton::Pose Skeleton::Blend(Pose from, const Pose& to, float t) {
    // Both poses must come from the same set of bones, as they are matched by index.
    for (std::size_t i = 0; i < from.size(); ++i) {
        from[i] = {Lerp(from[i].position, to[i].position, t), Slerp(from[i].rotation, to[i].rotation, t),
                   Lerp(from[i].scale, to[i].scale, t)};
    }
    return from;
}

void Skeleton::Show(const Pose& pose) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        if (!bone.transform) continue;
        // Channels that no bound clip drives are left to other code. The flags cover all bound
        // clips, so a channel that the current clip lacks returns to rest.
        if (bone.moved) bone.transform->SetLocalPosition(bone.rest.position + pose[i].position);
        if (bone.turned) bone.transform->SetLocalRotation(bone.rest.rotation * pose[i].rotation);
        if (bone.scaled) bone.transform->SetLocalScale(bone.rest.scale * pose[i].scale);
    }
}

std::size_t Skeleton::BoneOf(Transform& transform) {
    const std::size_t index = std::ranges::find(bones, Ref(transform), &Bone::transform) - bones.begin();
    if (index == bones.size()) {
        bones.push_back(
            {transform, {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()}});
    }
    return index;
}

}  // namespace engine
