#pragma once

#include <glm/glm.hpp>

namespace Module::Path {

namespace BezierPathUtility {

/// `t` is not clamped.
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
glm::vec3 ClosestPointOnLineSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b);

}  // namespace BezierPathUtility

namespace BeizerCurveUtility {

glm::vec3 QuadraticCurve(glm::vec3 a, glm::vec3 b, glm::vec3 c, float t);
glm::vec3 CubicCurve(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t);
/// Of a cubic curve. Unlike the curves themselves, it clamps `t` to [0, 1].
glm::vec3 EvaluateCurveDerivative(glm::vec3 a1, glm::vec3 c1, glm::vec3 c2, glm::vec3 a2, float t);
/// The chord and half the control polygon: generous, and meant for choosing a number of samples.
float EstimatedCurveLength(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);

}  // namespace BeizerCurveUtility
}  // namespace Module::Path
