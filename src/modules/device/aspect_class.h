#pragma once

#include <optional>

#include <glm/glm.hpp>

/// The shapes of screen that a scene may be adapted to. No screen is ever sorted into 4:3 or 19.5:9.
enum class AspectClass { k3x2, k4x3, k16x9, k19_5x9, k16x10, k17x10 };

struct ScreenShape {
    float leastFactor;  ///< Of the long side over the short.
    AspectClass aspectClass;
    glm::vec2 ratio;           ///< Short, long.
    glm::vec2 baseResolution;  ///< In portrait.

    /// The shape for a long side this many times the short one; none below 1.5.
    static std::optional<ScreenShape> Of(float factor);
};
