/*
 * Computes the engine's scalar, vector, rotation and box maths. Turns between vectors share one
 * path: `Angle` measures the turn, `TurnAxis` picks its axis and `AngleAxis` builds the
 * quaternion. Vectors too short to have a direction are settled along that path, giving an angle
 * of 0 or the identity instead of a division by zero. Conversions to int all end in
 * `TruncateToInt`, and wrapped angles rest on `Repeat`.
 */
#include "engine/core/maths.h"

#include <limits>

namespace engine {
namespace {

template <class Vector>
Vector MoveVectorTowards(Vector from, Vector to, float maxStep) {
    // A negative `maxStep` moves away from `to`. The test for zero distance matters then, since
    // the first test fails and the division would give not-a-number.
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0.0f ? to : from + (to - from) / distance * maxStep;
}

glm::vec3 AnyPerpendicular(glm::vec3 direction) {
    // Crossing with a nearly parallel axis would leave almost no length, so steep directions use
    // `kRight`: straight up gives (0, 0, -1).
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? kUp : kRight));
}

/// The axis of the shortest turn between two unit vectors.
glm::vec3 TurnAxis(glm::vec3 from, glm::vec3 to) {
    // Parallel and opposite vectors both have a zero cross product, yet a half turn still needs
    // some axis.
    const glm::vec3 axis = Normalized(glm::cross(from, to));
    return axis == glm::vec3() ? AnyPerpendicular(from) : axis;
}

/// `from`, as a unit vector, after turning toward `to` by this many degrees.
glm::vec3 TurnedToward(glm::vec3 from, glm::vec3 to, float degrees) {
    const glm::vec3 direction = Normalized(from);
    return AngleAxis(degrees, TurnAxis(direction, Normalized(to))) * direction;
}

bool HasDirection(glm::vec3 vector) {
    return glm::length(vector) > kTinyLength;
}

float WrappedDegrees(float radians) {
    // Rounding errors must not make an angle of zero read as almost a full turn.
    constexpr float kNoise = 1e-4f;
    // Expects an angle from `atan2`, within half a turn either way: -90 degrees becomes 270.
    const float degrees = glm::degrees(radians);
    return degrees < -kNoise ? degrees + 360.0f : degrees > 0.0f ? degrees : 0.0f;
}

}  // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping happens in double, before the cast, because casting a value outside the int range
    // is undefined. Not-a-number would pass through the clamp, hence the earlier test.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float Repeat(float value, float length) {
    // Rounding down makes negative values wrap upward: -30 in 360 has a floor of -1 and gives 330.
    // The clamp catches rounding errors at the ends.
    return length > 0.0f ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0.0f;
}

float PingPong(float value, float length) {
    // For value 5 and length 3, `Repeat` gives 5 within 6, and 3 - |5 - 3| is 1, on the way back.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference is 340, which is past half a turn and becomes -20.
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

glm::vec2 MoveTowards(glm::vec2 from, glm::vec2 to, float maxStep) {
    return MoveVectorTowards(from, to, maxStep);
}

glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    return MoveVectorTowards(from, to, maxStep);
}

bool IsFinite(glm::vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool IsFinite(glm::quat rotation) {
    return IsFinite(glm::vec3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w);
}

float Angle(glm::vec3 from, glm::vec3 to) {
    if (!HasDirection(from) || !HasDirection(to)) return 0.0f;
    // `atan2` needs no unit vectors and stays accurate near 0 and 180, where an arc cosine loses
    // precision.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    // A zero dot product counts as positive, so opposite vectors give 180, not -180.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

glm::vec3 Slerp(glm::vec3 from, glm::vec3 to, float t) {
    if (!HasDirection(from) || !HasDirection(to)) return Lerp(from, to, t);
    return TurnedToward(from, to, Angle(from, to) * Clamp01(t)) * Lerp(glm::length(from), glm::length(to), t);
}

glm::vec3 RotateTowards(glm::vec3 from, glm::vec3 to, float maxRadians, float maxLengthChange) {
    if (!HasDirection(from) || !HasDirection(to)) return MoveTowards(from, to, maxLengthChange);
    return TurnedToward(from, to, std::min(Angle(from, to), glm::degrees(maxRadians))) *
           MoveTowards(glm::length(from), glm::length(to), maxLengthChange);
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    return HasDirection(axis) ? glm::angleAxis(glm::radians(degrees), Normalized(axis)) : glm::quat();
}

glm::quat FromEuler(glm::vec3 degrees) {
    // The rightmost factor acts on a vector first, so the order of this product must match what
    // `ToEuler` takes apart.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

glm::vec3 ToEuler(glm::quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const glm::vec3& right = axes[0];
    const glm::vec3& up = axes[1];
    const glm::vec3& forward = axes[2];
    // This is the cosine of the pitch and never negative, so pitch stays within 90 degrees of
    // level. Angles may therefore come back in another form: (120, 0, 0) returns as (60, 180,
    // 180), the same rotation.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn; it is given as yaw.
    if (level < 1e-4f) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0.0f};
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)),
            WrappedDegrees(std::atan2(right.y, up.y))};
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    if (!HasDirection(forward)) return {};
    const glm::vec3 z = Normalized(forward);
    const glm::vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so it cannot settle the roll; the shortest turn from
    // `kForward` is used.
    if (!HasDirection(x)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
    return AngleAxis(Angle(from, to), TurnAxis(Normalized(from), Normalized(to)));
}

float Angle(glm::quat from, glm::quat to) {
    const glm::quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180 degrees.
    return 2.0f * glm::degrees(std::atan2(glm::length(glm::vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

glm::quat Slerp(glm::quat from, glm::quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Unlike the vector version, a negative limit stays at `from`, because `Slerp` clamps the
    // fraction to 0.
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) <= kTinyLength) return std::nullopt;
    // From a height of 5 straight down to a plane at height 0 facing up, -5 / -1 gives 5.
    return glm::dot(point - ray.origin, normal) / approach;
}

bool Bounds::Contains(glm::vec3 point) const {
    return glm::clamp(point, min, max) == point;
}

void Bounds::Include(glm::vec3 point) {
    // A default box is the single point at the origin, which stays inside as it grows. To bound
    // other points alone, start both corners at the first of them.
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    const glm::vec3 centre = matrix * glm::vec4(Centre(), 1.0f);
    const glm::vec3 half = Size() * 0.5f;
    glm::vec3 reach;
    // Each column is where one axis lands, and absolute values add up the farthest reach. Half
    // sizes (1, 2, 3) turned 90 degrees about z give (2, 1, 3).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(matrix[axis])) * half[axis];
    return {centre - reach, centre + reach};
}

bool Rect::Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

}  // namespace engine
