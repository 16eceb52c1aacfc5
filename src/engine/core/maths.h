#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// x is right, y is up and z is forward. Angles are degrees unless a name says otherwise, and a positive
// yaw turns forward toward right. Vectors start as zero and quaternions as the identity.
namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
/// Vectors this short have no direction.
inline constexpr float kTinyLength = 1e-5f;

inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// Unlike `std::clamp` it is defined for crossed bounds, where `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Conversions saturate at the ends of the int range and turn not-a-number into 0.
int TruncateToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Wraps into [0, length].
float Repeat(float value, float length);
/// Runs back and forth between 0 and `length` as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
glm::vec2 MoveTowards(glm::vec2 from, glm::vec2 to, float maxStep);
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep);

bool IsFinite(glm::vec3 vector);
bool IsFinite(glm::quat rotation);

/// The unit vector, or zero for a vector no longer than `kTinyLength`.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : glm::vec<N, float>(0.0f);
}
template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}
/// The vector without its height.
inline glm::vec3 Flattened(glm::vec3 vector) {
    return {vector.x, 0.0f, vector.z};
}

/// In [0, 180]; 0 when either vector is zero.
float Angle(glm::vec3 from, glm::vec3 to);
/// Positive when a positive turn about `axis` leads from one to the other.
float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);
/// Turns the direction evenly and blends the length.
glm::vec3 Slerp(glm::vec3 from, glm::vec3 to, float t);
/// From a zero vector, or to one, it moves straight by at most `maxLengthChange`.
glm::vec3 RotateTowards(glm::vec3 from, glm::vec3 to, float maxRadians, float maxLengthChange);

glm::quat AngleAxis(float degrees, glm::vec3 axis);
/// Turns about z, then x, then y.
glm::quat FromEuler(glm::vec3 degrees);
inline glm::quat FromEuler(float x, float y, float z) {
    return FromEuler({x, y, z});
}
/// Each angle in [0, 360).
glm::vec3 ToEuler(glm::quat rotation);
/// The identity for a zero `forward`.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = kUp);
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);
float Angle(glm::quat from, glm::quat to);
glm::quat Slerp(glm::quat from, glm::quat to, float t);
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction = kForward;  ///< Of unit length.

    glm::vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The plane through `point` across `normal`.
struct Plane {
    glm::vec3 point;
    glm::vec3 normal = kForward;  ///< Of unit length.

    /// How far along the ray it meets the plane, negative behind the ray's origin. None for a ray that runs
    /// along the plane.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// A box along the axes.
struct Bounds {
    glm::vec3 min;
    glm::vec3 max;

    glm::vec3 Centre() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    bool Contains(glm::vec3 point) const;
    void Include(glm::vec3 point);
    /// The smallest box around this one after `matrix` has moved it.
    Bounds Transformed(const glm::mat4& matrix) const;
};

/// A rectangle from its lower left to its upper right corner.
struct Rect {
    glm::vec2 min;
    glm::vec2 max;

    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
    bool Contains(glm::vec2 point) const;
};

}  // namespace engine
