/*
 * Clamps ratios, and rounds or prints large numbers by their group of thousands. `IdleRounder` and
 * `IdleFormatter` both split the value with `ThousandsGroup`, then work on the mantissa alone.
 * Both must return early for 0, which has no logarithm.
 */
#include "foundation/helpers/math_extender.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/maths.h"

namespace MathExtender {
namespace {

constexpr std::array<std::string_view, 9> kSuffixes{"K", "M", "B", "T", "Qa", "Qi", "Sx", "Sp", "Oc"};
constexpr double kLargestWithDecimals = 100.0;
constexpr float kHundredthsBelow = 5.0f;

/// A value as `mantissa` times `power`, which is 1000 to the `exponent`.
struct ThousandsGroup {
    // The exponent is the floored logarithm to base 1000: 1234 gives 1, 1000 and 1.234, while 0.5
    // gives -1, 0.001 and 500.
    explicit ThousandsGroup(double value)
        : exponent(engine::FloorToInt(std::log(std::abs(value)) / std::log(1000.0))),
          power(std::pow(1000.0, exponent)),
          mantissa(value / power) {}

    // Members are initialized in the order declared here, and each of the later two is computed
    // from those before it, so this order must stay.
    int exponent;
    double power;
    double mantissa;
};

float RoundingStep(float mantissa) {
    if (mantissa < 20.0f) return 1.0f;
    if (mantissa < 150.0f) return 5.0f;
    if (mantissa < 360.0f) return 10.0f;
    if (mantissa < 600.0f) return 20.0f;
    return 50.0f;
}

}  // namespace

float ClampRatio(float f1, float range) {
    return engine::Clamp01(f1 / range);
}

float ClampInverseRatio(float f1, float range) {
    // With a range of 100, 30 gives 0.7.
    return ClampRatio(range - f1, range);
}

float MoveTowards(float f, float target, float step) {
    return engine::MoveTowards(f, target, step);
}

double IdleRounder(double value) {
    if (value == 0.0) return 0.0;
    const ThousandsGroup group(value);
    const float mantissa = float(group.mantissa);
    // 1.234 becomes 123 hundredths, and so 1230.
    if (mantissa < kHundredthsBelow) return group.power * std::nearbyint(mantissa * 100.0f) / 100.0;
    const float step = RoundingStep(mantissa);
    // 123456 has the mantissa 123.456 and the step 5, which makes 25 steps, or 125000.
    return group.power * std::nearbyint(mantissa / step) * step;
}

std::string IdleFormatter(double value) {
    if (value == 0.0) return "0";
    const ThousandsGroup group(value);
    const bool whole = group.mantissa > kLargestWithDecimals;
    const double mantissa = whole ? std::nearbyint(group.mantissa) : group.mantissa;
    const std::string_view format = whole || group.exponent == 0 ? "{0:F0}" : "{0:F2}";

    if (group.exponent == 0) return engine::Format(format, mantissa);
    // Suffixes start at exponent 1, hence the index below. Values under 1 or past the last suffix
    // are written out without one.
    if (group.exponent < 0 || group.exponent > std::ssize(kSuffixes)) return engine::Format(format, value);
    return engine::Format(format, mantissa).append(kSuffixes[group.exponent - 1]);
}

}  // namespace MathExtender
