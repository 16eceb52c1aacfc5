/*
 * Evaluates Bézier curves by repeated interpolation: a cubic blends two quadratics, and each
 * quadratic blends two lines.
 */
#include "modules/paths/bezier_curves.h"

#include "engine/core/maths.h"

namespace Module::Path {

using BezierPathUtility::Lerp;

glm::vec3 BezierPathUtility::Lerp(glm::vec3 a, glm::vec3 b, float t) {
    return engine::LerpUnclamped(a, b, t);
}

glm::vec3 BezierPathUtility::ClosestPointOnLineSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    // Ends that coincide would divide by zero, so `a` is returned. Otherwise p = (1, 3, 0) against
    // a segment from the origin to (4, 0, 0) gives 4 / 16, which is the point (1, 0, 0).
    const float squaredLength = glm::dot(b - a, b - a);
    return squaredLength == 0.0f ? a : engine::Lerp(a, b, glm::dot(p - a, b - a) / squaredLength);
}

glm::vec3 BeizerCurveUtility::QuadraticCurve(glm::vec3 a, glm::vec3 b, glm::vec3 c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

glm::vec3 BeizerCurveUtility::CubicCurve(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t) {
    return Lerp(QuadraticCurve(a, b, c, t), QuadraticCurve(b, c, d, t), t);
}

glm::vec3 BeizerCurveUtility::EvaluateCurveDerivative(glm::vec3 a1, glm::vec3 c1, glm::vec3 c2, glm::vec3 a2,
                                                      float t) {
    // A cubic's slope is three times the quadratic over the differences between neighbouring
    // points.
    return 3.0f * QuadraticCurve(c1 - a1, c2 - c1, a2 - c2, engine::Clamp01(t));
}

float BeizerCurveUtility::EstimatedCurveLength(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    return glm::distance(a, d) + (glm::distance(a, b) + glm::distance(b, c) + glm::distance(c, d)) / 2.0f;
}

}  // namespace Module::Path
