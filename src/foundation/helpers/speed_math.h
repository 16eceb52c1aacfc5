#pragma once

#include <bit>
#include <cstdint>

/// Rough square roots from the bits of a float, for input that is not negative.
namespace SpeedMath {

/// Four bytes seen as a float or as its bits. The bits are held, and the float is read through them.
struct intfloatunion {
    constexpr explicit intfloatunion(float value) : i(std::bit_cast<std::int32_t>(value)) {}
    constexpr float f() const { return std::bit_cast<float>(i); }

    std::int32_t i;
};

/// Halves the exponent: exact for 4, and 1.5 for 2.
constexpr float Sqrt(float val) {
    intfloatunion ifu{val};
    ifu.i = (ifu.i >> 1) + 0x1FC00000;
    return ifu.f();
}

/// The inverse of the root, after one Newton step.
constexpr float SqrtGPT(float x) {
    intfloatunion ifu{x};
    // Unsigned, so that the bits of a negative input wrap instead of overflowing.
    ifu.i = std::int32_t(0x5F375A86u - std::uint32_t(ifu.i >> 1));
    const float y = ifu.f();
    return y * (1.5f - 0.5f * x * y * y);
}

}  // namespace SpeedMath
