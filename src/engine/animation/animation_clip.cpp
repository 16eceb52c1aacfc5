/*
 * Collects keyframes into tracks, each holding one curve per axis for one channel of one
 * transform. Move, Turn, Scale and ScaleEvenly all end in AddTrack, which sorts the keys, extends
 * those of a looping clip beyond both ends and fits the curves.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

using Key = AnimationClip::Key;

/// The keys with those of the loops before and after, so that the curve crosses the seam without a kink.
std::vector<Key> WithNeighbouringLoops(std::vector<Key> keys, float length) {
    glm::vec3 gainPerLoop;
    // When the keys span the whole loop, the last one is the first of the next round. It is
    // dropped to avoid two keys at one time, and its gain is carried over. A turn from 0 to 360 in
    // one second becomes -720, -360, 0, 360 and 720 at -2 to 2 seconds.
    if (keys.back().time - keys.front().time >= length) {
        gainPerLoop = keys.back().value - keys.front().value;
        keys.pop_back();
    }
    std::vector<Key> repeated;
    for (const float loop : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        for (const Key& key : keys)
            repeated.push_back({key.time + length * loop, key.value + gainPerLoop * loop});
    }
    return repeated;
}

Curve CurveOfAxis(const std::vector<Key>& keys, int axis) {
    std::vector<glm::vec2> points;
    for (const Key& key : keys) points.emplace_back(key.time, key.value[axis]);
    return Curve::Through(points);
}

}  // namespace

AnimationClip::AnimationClip(float seconds, bool loops) : length(seconds), loops(loops) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0f)) throw std::invalid_argument("An animation clip needs a positive length");
}

AnimationClip& AnimationClip::Move(std::string path, std::vector<Key> keys) {
    return AddTrack(std::move(path), Channel::Position, std::move(keys));
}

AnimationClip& AnimationClip::Turn(std::string path, std::vector<Key> keys) {
    return AddTrack(std::move(path), Channel::Rotation, std::move(keys));
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Key> keys) {
    return AddTrack(std::move(path), Channel::Scale, std::move(keys));
}

AnimationClip& AnimationClip::ScaleEvenly(std::string path, const std::vector<glm::vec2>& keys) {
    std::vector<Key> factors;
    for (const glm::vec2& key : keys) factors.push_back({key.x, glm::vec3(key.y)});
    return Scale(std::move(path), std::move(factors));
}

AnimationClip& AnimationClip::AddTrack(std::string path, Channel channel, std::vector<Key> keys) {
    if (keys.empty()) return *this;
    // Keys may come in any order, but the seam test needs the earliest in front and the latest at
    // the back.
    std::ranges::stable_sort(keys, {}, &Key::time);
    if (loops) keys = WithNeighbouringLoops(std::move(keys), length);
    tracks.push_back(
        {std::move(path), channel, {CurveOfAxis(keys, 0), CurveOfAxis(keys, 1), CurveOfAxis(keys, 2)}});
    return *this;
}

}  // namespace engine
