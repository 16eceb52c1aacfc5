/*
 * Derives the eased curves from a few "in" curves: Out turns one around and InOut joins a
 * half-size copy of each.
 */
#include "engine/tween/ease.h"

#include "engine/core/maths.h"

namespace engine {
namespace {

/// Makes the back eases overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

// Runs the curve backward and upside down: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
    return 1.0f - in(1.0f - t);
}

// For Quad at 0.75 the second half applies: 0.5 * (1 + 0.75) = 0.875.
float InOut(float (*in)(float), float t) {
    return 0.5f * (t < 0.5f ? in(2.0f * t) : 1.0f + Out(in, 2.0f * t - 1.0f));
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    // Returning the ends directly keeps them free of rounding in the curves.
    if (t <= 0.0f || t >= 1.0f) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
    }
    return t;
}

}  // namespace engine
