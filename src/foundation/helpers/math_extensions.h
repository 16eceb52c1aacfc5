#pragma once

#include "engine/core/maths.h"

/// The tools library's small number routines.
namespace MathExtensions {

/// With crossed bounds, `min` is tested first.
constexpr float Clamp(float value, float min, float max) {
    return engine::Clamp(value, min, max);
}
constexpr int Clamp(int value, int min, int max) {
    return engine::Clamp(value, min, max);
}
/// To [0, 1].
constexpr float Clamp(float value) {
    return engine::Clamp01(value);
}
/// To [-limit, limit].
constexpr float Clamp(float value, float limit) {
    return Clamp(value, -limit, limit);
}
constexpr int Clamp(int value, int limit) {
    return Clamp(value, -limit, limit);
}
inline glm::vec3 Clamp(glm::vec3 value, float limitX, float limitY, float limitZ) {
    return {Clamp(value.x, limitX), Clamp(value.y, limitY), Clamp(value.z, limitZ)};
}

/// Not clamped, and not finite for an empty input range.
constexpr float Map(float value, float inputMin, float inputMax, float outputMin, float outputMax) {
    return (value - inputMin) * (outputMax - outputMin) / (inputMax - inputMin) + outputMin;
}
constexpr float Map(float value, float inputMin, float inputMax) {
    return Map(value, inputMin, inputMax, 0.0f, 1.0f);
}

/// The sign: -1, 0 or 1.
constexpr float Normalize(float value) {
    return value == 0.0f ? 0.0f : engine::Sign(value);
}

}  // namespace MathExtensions
