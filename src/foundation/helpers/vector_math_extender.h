#pragma once

#include "engine/core/maths.h"

/// The framework's small vector edits.
namespace VectorMathExtender {

inline glm::vec3 CleanX(glm::vec3 vector, float newX = 0.0f) {
    return {newX, vector.y, vector.z};
}
inline glm::vec3 CleanY(glm::vec3 vector, float newY = 0.0f) {
    return {vector.x, newY, vector.z};
}
inline glm::vec2 XY2(glm::vec3 vector) {
    return {vector.x, vector.y};
}
inline glm::vec2 XZ2(glm::vec3 vector) {
    return {vector.x, vector.z};
}

/// Shorter by `reduction`, but of at least the length `limit`, even if that makes it longer.
inline glm::vec2 ReduceMagnitudeByUnits(glm::vec2 v, float reduction, float limit) {
    const float length = glm::length(v);
    return engine::Normalized(v) * std::max(std::min(length - reduction, length), limit);
}

}  // namespace VectorMathExtender
