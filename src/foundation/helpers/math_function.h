#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

struct UnitVector {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

struct UnitVector2D {
    float x = 0.0f, y = 0.0f;
};

/// A band within [0, 1].
struct PriorityBound {
    float lowerPriority = 0.0f;
    float higherPriority = 0.0f;
};

/// The core library's small maths routines.
namespace MathFunction {

inline glm::vec2 ConvertUnitVectorToVector(UnitVector2D vector) {
    return {vector.x, vector.y};
}
inline glm::vec3 ConvertUnitVectorToVector(UnitVector vector) {
    return {vector.x, vector.y, vector.z};
}

/// The direction, scaled so that the sizes of its components add up to 1; zero for equal points.
glm::vec3 GetUnitVector(glm::vec3 startingPosition, glm::vec3 targetPosition);
/// Anticlockwise from +x, from 0 to a full turn.
float GetRotationInDegree(glm::vec2 t_DirectionVector);
float GetRotationInRadian(glm::vec2 t_DirectionVector);

/// Straight from (0, 0) to the saturation point and on to (1, 1), read at the value plus the boost.
float SmoothTransitionCurve(float t_Value, float t_SaturationPoint, float t_ValueTillSaturationPoint,
                            float t_ValueBoost);
/// Slow at first: through (0.66, 0.33).
float SmoothTransitionCurve(float t_Value, float t_ValueBoost = 0.0f);

/// A band for each entry, as wide as its share. They tile [0, 1] from the highest priority to the lowest,
/// and of equals from the last to the first. Priorities that add up to 0 all get [0, 0].
std::vector<PriorityBound> GetPriorityBound(std::span<const float> priorityList);

/// The slope; not finite for a vertical line.
float GetTangent(glm::vec2 t_Point1, glm::vec2 t_Point2);
/// A line is given as its x and y intercepts, which are not finite for one along an axis.
glm::vec2 GetLineEquationOfTwoPoint(glm::vec2 t_Point1, glm::vec2 t_Point2,
                                    bool t_UsePoint1ForSlopeCalculation = true);
glm::vec2 GetPerpendiculerLineEquationAtCertainPoint(glm::vec2 t_Point1, glm::vec2 t_Point2,
                                                     glm::vec2 t_IntersectedPoint);
/// 1 for the same side, -1 for opposite sides, and 0 when a point lies on the line.
int IsTwoPointOnTheSameSide(glm::vec2 t_Point1ForLine, glm::vec2 t_Point2ForLine, glm::vec2 t_Point1,
                            glm::vec2 t_Point2);
/// Whether the segments p1-p2 and p3-p4 meet. Parallel ones never do.
bool IsTwoLineIntersected(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec2 p4);

float GetAreaOfTriangle(glm::vec2 t_Vertex1, glm::vec2 t_Vertex2, glm::vec2 t_Vertex3);
/// The error rate is a fraction of the triangle's area.
bool IsPointInsideTriangle(glm::vec2 t_Vertex1, glm::vec2 t_Vertex2, glm::vec2 t_Vertex3, glm::vec2 t_Point,
                           float t_ErrorRate = 0.1f);

/// "7.00", ".50", "1.50K", "2.00Qt"; but "0".
std::string GetCurrencyInFormat(double t_AmountOfCurrency);
/// "7", "2K".
std::string GetCurrencyInFormatInNonDecimal(double t_AmountOfCurrency);

/// The maximum for black, and less by the fraction `t_Variation` for white.
float GetColorIntensityBasedOnContrast(engine::Color t_ColorValue, float t_MaxIntensity,
                                       float t_Variation = 0.5f);

}  // namespace MathFunction
