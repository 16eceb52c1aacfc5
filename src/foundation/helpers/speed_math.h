#pragma once

#include <bit>
#include <cstdint>

/// Rough square roots from the bits of a float, for input that is not negative.
namespace SpeedMath {

/// Halves the exponent: exact for 4, and 1.5 for 2.
constexpr float Sqrt(float val) {
    return std::bit_cast<float>((std::bit_cast<std::int32_t>(val) >> 1) + 0x1FC00000);
}

/// The inverse of the root, after one Newton step.
constexpr float SqrtGPT(float x) {
    const float y = std::bit_cast<float>(0x5F375A86u - std::uint32_t(std::bit_cast<std::int32_t>(x) >> 1));
    return y * (1.5f - 0.5f * x * y * y);
}

}  // namespace SpeedMath
