#pragma once

#include "engine/core/maths.h"
#include "foundation/helpers/vector_extensions.h"

/// The framework's small vector edits, some under the names that it gives those of the extensions.
namespace VectorMathExtender {

inline glm::vec3 CleanX(glm::vec3 vector, float newX = 0.0f) {
    return VectorExtensions::YZ(vector, newX);
}
inline glm::vec3 CleanY(glm::vec3 vector, float newY = 0.0f) {
    return VectorExtensions::XZ(vector, newY);
}
inline glm::vec2 XY2(glm::vec3 vector) {
    return VectorExtensions::ToVector2(vector);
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
