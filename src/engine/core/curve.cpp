/*
 * Evaluates keyed curves and gradients. The constructors that take keys sort them by time, and
 * `At` relies on that order for its binary search. The curve factories differ in the slopes that
 * they give the keys: straight at the neighbours, flat, or averaged between the two sides.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/maths.h"

namespace engine {
namespace {

template <class Key>
std::vector<Key> SortedByTime(std::vector<Key> keys) {
    // Stable, so that of two keys at the same time the one given first ends the segment before the
    // jump.
    std::ranges::stable_sort(keys, {}, &Key::time);
    return keys;
}

/// Keys whose slopes point straight at their neighbours.
std::vector<Curve::Key> StraightKeys(const std::vector<glm::vec2>& points) {
    std::vector<Curve::Key> keys;
    for (const glm::vec2& point : points) keys.push_back({point.x, point.y});
    keys = SortedByTime(std::move(keys));
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        if (span > 0.0f) keys[i - 1].slopeOut = keys[i].slopeIn = (keys[i].value - keys[i - 1].value) / span;
    }
    return keys;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys(SortedByTime(std::move(keys))) {}

Curve Curve::Constant(float value) {
    return Linear(value, value);
}

Curve Curve::Linear(float from, float to) {
    return Polyline({{0.0f, from}, {1.0f, to}});
}

Curve Curve::EaseInOut(float from, float to) {
    return Curve({{0.0f, from}, {1.0f, to}});
}

Curve Curve::Through(const std::vector<glm::vec2>& points) {
    std::vector<Key> keys = StraightKeys(points);
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        // The harmonic mean of the two slopes is gentle enough to keep both segments monotonic.
        Key& key = keys[i];
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. At a peak, a dip or beside a flat segment the
        // product is not positive and the tangent is level.
        const float product = key.slopeIn * key.slopeOut;
        key.slopeIn = key.slopeOut = product > 0.0f ? 2.0f * product / (key.slopeIn + key.slopeOut) : 0.0f;
    }
    return Curve(std::move(keys));
}

Curve Curve::Polyline(const std::vector<glm::vec2>& points) {
    return Curve(StraightKeys(points));
}

float Curve::At(float time) const {
    if (keys.empty()) return 0.0f;
    // The first key later than `time`: at a jump the last of the equal keys counts, and the span
    // below is never zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1.0f - t;
    // Straight keys from 0 to 1 give a bulge of 0.094 at t = 0.25, which lifts the eased 0.156 to
    // 0.25.
    const float bulge = (from.slopeOut * u - next->slopeIn * t) * t * u * span;
    return LerpUnclamped(from.value, next->value, t * t * (3.0f - 2.0f * t)) + bulge;
}

Gradient::Gradient(std::vector<Key> keys) : keys(SortedByTime(std::move(keys))) {}

Gradient Gradient::Between(Color from, Color to) {
    return Gradient({{0.0f, from}, {1.0f, to}});
}

Color Gradient::At(float time) const {
    if (keys.empty()) return colors::kWhite;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace engine
