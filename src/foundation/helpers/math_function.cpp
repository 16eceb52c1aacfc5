/*
 * Offers plane geometry, response curves, priority bands and money text. Much of the geometry
 * rests on the sign or size of `Cross`, and both line equations come from `Intercepts`. The money
 * functions differ only in the format they pass to `MoneyText`. `GetColorIntensityBasedOnContrast`
 * reuses the transition curve with the two default constants swapped.
 */
#include "foundation/helpers/math_function.h"

#include <numeric>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/maths.h"
#include "foundation/helpers/math_extensions.h"

namespace MathFunction {
namespace {

constexpr float kNoLength = 1e-15f;
constexpr float kOneThird = 0.33f;
constexpr float kTwoThirds = 0.66f;

// The largest tier comes first because `MoneyText` takes the first one that fits.
constexpr struct {
    double least;
    std::string_view suffix;
} kTiers[] = {{1e18, "Qt"}, {1e15, "Qd"}, {1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}};

/// Positive when `b` lies anticlockwise of `a`.
float Cross(glm::vec2 a, glm::vec2 b) {
    // Its size is twice the area of the triangle that `a` and `b` span, and it is zero when they
    // are parallel.
    return a.x * b.y - a.y * b.x;
}

glm::vec2 Intercepts(float slope, glm::vec2 through) {
    const float yIntercept = through.y - slope * through.x;
    // A slope of 2 through (1, 4) meets the y axis at 2 and the x axis at -1.
    return {-yIntercept / slope, yIntercept};
}

std::string MoneyText(double amount, std::string_view format) {
    if (amount == 0.0) return "0";
    for (const auto& tier : kTiers) {
        // 1500 is divided by 1000 and gets "K". Amounts below 1000, negative ones included, match
        // no tier and are printed whole.
        if (amount >= tier.least) return engine::ToText(amount / tier.least, format).append(tier.suffix);
    }
    return engine::ToText(amount, format);
}

}  // namespace

glm::vec3 GetUnitVector(glm::vec3 startingPosition, glm::vec3 targetPosition) {
    const glm::vec3 way = targetPosition - startingPosition;
    // This is the sum of the sizes, not the Euclidean length: a way of (3, 0, 4) is divided by 7,
    // not by 5.
    const float length = std::abs(way.x) + std::abs(way.y) + std::abs(way.z);
    return length == 0.0f ? glm::vec3() : way / length;
}

float GetRotationInDegree(glm::vec2 t_DirectionVector) {
    const float length = glm::length(t_DirectionVector);
    if (length < kNoLength) return 0.0f;
    // Rounding can push the quotient just past 1, where `acos` has no result, hence the clamp.
    // `acos` covers only the upper half turn, so the sign of y picks the other: (0, -1) gives 90
    // and then 270.
    const float angle = glm::degrees(std::acos(std::clamp(t_DirectionVector.x / length, -1.0f, 1.0f)));
    return t_DirectionVector.y < 0.0f ? 360.0f - angle : angle;
}

float GetRotationInRadian(glm::vec2 t_DirectionVector) {
    return glm::radians(GetRotationInDegree(t_DirectionVector));
}

float SmoothTransitionCurve(float t_Value, float t_SaturationPoint, float t_ValueTillSaturationPoint,
                            float t_ValueBoost) {
    const float value = std::min(t_Value + t_ValueBoost, 1.0f);
    // With the default curve, 0.33 is halfway to saturation and gives 0.165, while 0.83 is halfway
    // from there to 1 and gives 0.665.
    if (value <= t_SaturationPoint)
        return engine::InverseLerp(0.0f, t_SaturationPoint, value) * t_ValueTillSaturationPoint;
    return engine::Lerp(t_ValueTillSaturationPoint, 1.0f,
                        engine::InverseLerp(t_SaturationPoint, 1.0f, value));
}

float SmoothTransitionCurve(float t_Value, float t_ValueBoost) {
    return SmoothTransitionCurve(t_Value, kTwoThirds, kOneThird, t_ValueBoost);
}

std::vector<PriorityBound> GetPriorityBound(std::span<const float> priorityList) {
    std::vector<std::size_t> order(priorityList.size());
    // Filling from the back lists the indices from last to first. The stable sort keeps that order
    // among equal priorities.
    std::iota(order.rbegin(), order.rend(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return priorityList[i]; });

    // Added up in the order of the bands, so that the last of them ends at exactly 1.
    float sum = 0.0f;
    for (const std::size_t i : order) sum += priorityList[i];

    std::vector<PriorityBound> bands(priorityList.size());
    // The bands are still all zero here, and going on would divide by zero.
    if (sum == 0.0f) return bands;
    float below = 0.0f;
    for (const std::size_t i : order) {
        // Bands are stored at the entry's own index, not in sorted order. Priorities 1 and 3 give
        // the second entry [0, 0.75] and the first [0.75, 1].
        bands[i] = {below / sum, (below + priorityList[i]) / sum};
        below += priorityList[i];
    }
    return bands;
}

float GetTangent(glm::vec2 t_Point1, glm::vec2 t_Point2) {
    return (t_Point2.y - t_Point1.y) / (t_Point2.x - t_Point1.x);
}

glm::vec2 GetLineEquationOfTwoPoint(glm::vec2 t_Point1, glm::vec2 t_Point2,
                                    bool t_UsePoint1ForSlopeCalculation) {
    return Intercepts(GetTangent(t_Point1, t_Point2), t_UsePoint1ForSlopeCalculation ? t_Point1 : t_Point2);
}

glm::vec2 GetPerpendiculerLineEquationAtCertainPoint(glm::vec2 t_Point1, glm::vec2 t_Point2,
                                                     glm::vec2 t_IntersectedPoint) {
    // Perpendicular slopes multiply to -1, so a slope of 2 becomes -0.5.
    return Intercepts(-1.0f / GetTangent(t_Point1, t_Point2), t_IntersectedPoint);
}

int IsTwoPointOnTheSameSide(glm::vec2 t_Point1ForLine, glm::vec2 t_Point2ForLine, glm::vec2 t_Point1,
                            glm::vec2 t_Point2) {
    const auto sideOf = [&](glm::vec2 point) {
        return int(
            MathExtensions::Normalize(Cross(t_Point2ForLine - t_Point1ForLine, point - t_Point1ForLine)));
    };
    // Each side is -1, 0 or 1, so the product is positive only when the signs agree, and either
    // zero makes it zero.
    return sideOf(t_Point1) * sideOf(t_Point2);
}

bool IsTwoLineIntersected(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, glm::vec2 p4) {
    const float turn = Cross(p2 - p1, p4 - p3);
    if (turn == 0.0f) return false;
    // These are the fractions along each segment at which the two full lines cross. For (0, 0)-(2,
    // 2) and (0, 2)-(2, 0), `turn` is -8 and both are 0.5. The bounds are inclusive, so segments
    // that touch at an end do meet.
    const float alongFirst = Cross(p3 - p1, p4 - p3) / turn;
    const float alongSecond = Cross(p3 - p1, p2 - p1) / turn;
    return alongFirst >= 0.0f && alongFirst <= 1.0f && alongSecond >= 0.0f && alongSecond <= 1.0f;
}

float GetAreaOfTriangle(glm::vec2 t_Vertex1, glm::vec2 t_Vertex2, glm::vec2 t_Vertex3) {
    // The sign of `Cross` depends on the winding, so the size is taken and the corners may come in
    // either order.
    return std::abs(Cross(t_Vertex2 - t_Vertex1, t_Vertex3 - t_Vertex1)) * 0.5f;
}

bool IsPointInsideTriangle(glm::vec2 t_Vertex1, glm::vec2 t_Vertex2, glm::vec2 t_Vertex3, glm::vec2 t_Point,
                           float t_ErrorRate) {
    const float whole = GetAreaOfTriangle(t_Vertex1, t_Vertex2, t_Vertex3);
    // The three triangles between the point and the sides add up to the whole when it lies inside,
    // and to more when outside. For (0, 0), (4, 0), (0, 4) and the point (4, 4), they make 24
    // against 8. The tolerance also admits points slightly outside.
    const float pieces = GetAreaOfTriangle(t_Point, t_Vertex2, t_Vertex3) +
                         GetAreaOfTriangle(t_Vertex1, t_Point, t_Vertex3) +
                         GetAreaOfTriangle(t_Vertex1, t_Vertex2, t_Point);
    return std::abs(pieces - whole) <= whole * t_ErrorRate;
}

std::string GetCurrencyInFormat(double t_AmountOfCurrency) {
    return MoneyText(t_AmountOfCurrency, "#.00");
}

std::string GetCurrencyInFormatInNonDecimal(double t_AmountOfCurrency) {
    return MoneyText(t_AmountOfCurrency, "F0");
}

float GetColorIntensityBasedOnContrast(engine::Color t_ColorValue, float t_MaxIntensity, float t_Variation) {
    const float luminance =
        (299.0f * t_ColorValue.r + 587.0f * t_ColorValue.g + 114.0f * t_ColorValue.b) / 1000.0f;
    // The curve climbs fast for light colours: mid grey has a darkness of 0.5, which becomes about
    // 0.75. With a maximum of 2 and a variation of 0.5, that gives about 1.75, between 1 for white
    // and 2 for black.
    const float darkness = SmoothTransitionCurve(1.0f - luminance, kOneThird, kTwoThirds, 0.0f);
    return engine::Lerp((1.0f - t_Variation) * t_MaxIntensity, t_MaxIntensity, darkness);
}

}  // namespace MathFunction
