#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"

namespace engine {

/// Keyframed motion of transforms, which are named by their paths below the animator ("" is its own). Keys
/// are relative to the pose in which the transforms were built, and are joined smoothly without overshoot.
///
///     const auto walk = engine::AnimationClip::Looping(0.8f)
///                           .Turn("Hips/Left leg", {{0.0f, {30, 0, 0}}, {0.4f, {-30, 0, 0}}})
///                           .Move("Hips", {{0.0f, {}}, {0.2f, {0, 0.1f, 0}}, {0.4f, {}},
///                                          {0.6f, {0, 0.1f, 0}}})
///                           .Share();
class AnimationClip {
public:
    enum class Channel { Position, Rotation, Scale };

    struct Key {
        float time = 0.0f;  ///< Seconds.
        glm::vec3 value;
    };

    struct Track {
        std::string path;
        Channel channel = Channel::Position;
        std::array<Curve, 3> axes;

        glm::vec3 At(float time) const { return {axes[0].At(time), axes[1].At(time), axes[2].At(time)}; }
    };

    /// Holds its last pose when it is over. Both throw `std::invalid_argument` unless `seconds` is positive.
    static AnimationClip Once(float seconds) { return {seconds, false}; }
    /// The last key leads back to the first. Keys at both ends may differ, as those of a full turn do.
    static AnimationClip Looping(float seconds) { return {seconds, true}; }

    /// Offsets from the local position.
    AnimationClip& Move(std::string path, std::vector<Key> keys);
    /// Euler angles about the transform's own axes.
    AnimationClip& Turn(std::string path, std::vector<Key> keys);
    /// Factors of the local scale.
    AnimationClip& Scale(std::string path, std::vector<Key> keys);
    /// The same for all three axes, from (time, factor) pairs.
    AnimationClip& ScaleEvenly(std::string path, const std::vector<glm::vec2>& keys);

    /// The finished clip, for animators to share.
    std::shared_ptr<AnimationClip> Share() const { return std::make_shared<AnimationClip>(*this); }

    float Length() const { return length; }
    bool Loops() const { return loops; }
    const std::vector<Track>& Tracks() const { return tracks; }

private:
    AnimationClip(float seconds, bool loops);

    AnimationClip& AddTrack(std::string path, Channel channel, std::vector<Key> keys);

    float length;
    bool loops;
    std::vector<Track> tracks;
};

}  // namespace engine
