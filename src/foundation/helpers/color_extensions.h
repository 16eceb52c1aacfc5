#pragma once

#include "engine/core/color.h"

/// Copies of a colour with one channel replaced.
namespace ColorExtensions {

constexpr engine::Color R(engine::Color color, float value = 0.0f) {
    return {value, color.g, color.b, color.a};
}
constexpr engine::Color G(engine::Color color, float value = 0.0f) {
    return {color.r, value, color.b, color.a};
}
constexpr engine::Color B(engine::Color color, float value = 0.0f) {
    return {color.r, color.g, value, color.a};
}
constexpr engine::Color A(engine::Color color, float value = 0.0f) {
    return color.WithAlpha(value);
}

}  // namespace ColorExtensions
