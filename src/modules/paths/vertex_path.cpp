/*
 * Turns cubic Bézier segments into a chain of vertices and answers queries on that chain alone.
 * Construction places the vertices and sums their lengths, then derives times and normals. A
 * distance is looked up as a time, for which a search finds the two vertices around it; the
 * closest-point query runs the other way, from a world position to a distance.
 */
#include "modules/paths/vertex_path.h"

#include <limits>
#include <stdexcept>

#include "modules/paths/bezier_curves.h"

namespace Module::Path {
namespace {

constexpr float kSamplesPerUnit = 10.0f;

/// A rotation looks this far ahead, from no nearer the end than the margin.
constexpr float kLookAhead = 0.02f;
constexpr float kEndMargin = 0.2f;

}  // namespace

VertexPath::VertexPath(const engine::Refs<engine::Transform>& anchorPoints,
                       std::span<const glm::vec3> points) {
    // Without the lower bound, an empty list of anchors would let an empty span past the check
    // below, although `points[0]` is read even for a path without segments.
    const int segments = std::max(static_cast<int>(anchorPoints.size()) - 1, 0);
    if (std::ssize(points) < 3 * segments + 1) throw std::invalid_argument("Too few points for the anchors");
    PlaceVertices(segments, points);
    _length = _vertices.back()._cumulativeLength;

    // Times need the total length, and the normals need the times, since their rotations go
    // through the time search.
    for (Vertex& vertex : _vertices) vertex._time = TimeAt(vertex._cumulativeLength);
    for (int i = 0; i < NumberOfVertexPoints(); ++i)
        _vertices[i]._normal = GetRotationAtDistance(float(i) / float(NumberOfVertexPoints())) * engine::kUp;
}

glm::vec3 VertexPath::GetPointAtTime(float t) const {
    const auto [previous, next, percent] = CalculatePercentOnPathData(t);
    return engine::Lerp(_vertices[previous]._position, _vertices[next]._position, percent);
}

glm::vec3 VertexPath::GetPointAtDistance(float dst) const {
    return GetPointAtTime(TimeAt(dst));
}

glm::quat VertexPath::GetRotationAtDistance(float dst) const {
    // On a path of length 10, a distance beyond 9.8 takes the direction from 9.8 to 9.82; at the
    // very end the two points would coincide and give no direction.
    const float here = engine::Clamp(dst, 0.0f, VertexPathLength() - kEndMargin);
    return engine::LookRotation(GetPointAtDistance(here + kLookAhead) - GetPointAtDistance(here));
}

float VertexPath::GetClosestDistanceAlongPath(glm::vec3 worldPoint) const {
    const auto [previous, next, percent] = CalculateClosestPointOnPathData(worldPoint);
    return engine::Lerp(_vertices[previous]._cumulativeLength, _vertices[next]._cumulativeLength, percent);
}

TimeOnPathData VertexPath::CalculatePercentOnPathData(float t) const {
    t = engine::Clamp01(t);
    int previous = 0;
    int next = NumberOfVertexPoints() - 1;
    // The first guess assumes evenly spaced times, then the range is halved. With times 0, 0.25,
    // 0.5, 0.75 and 1, t = 0.6 tries vertex 2, then 3, and ends between them at 0.4.
    int guess = engine::RoundToInt(t * float(next));
    do {
        (t <= _vertices[guess]._time ? next : previous) = guess;
        guess = (previous + next) / 2;
    } while (next - previous > 1);
    return {previous, next, engine::InverseLerp(_vertices[previous]._time, _vertices[next]._time, t)};
}

TimeOnPathData VertexPath::CalculateClosestPointOnPathData(glm::vec3 worldPoint) const {
    // With a single vertex the loop never runs and both indices stay 0.
    TimeOnPathData closest;
    float least = std::numeric_limits<float>::infinity();
    for (int i = 1; i < NumberOfVertexPoints(); ++i) {
        const glm::vec3 from = _vertices[i - 1]._position;
        const glm::vec3 to = _vertices[i]._position;
        const glm::vec3 point = BezierPathUtility::ClosestPointOnLineSegment(worldPoint, from, to);
        const float squaredDistance = glm::dot(point - worldPoint, point - worldPoint);
        if (squaredDistance < least) {
            least = squaredDistance;
            closest = {i - 1, i,
                       engine::InverseLerp(0.0f, glm::distance(from, to), glm::distance(from, point))};
        }
    }
    return closest;
}

void VertexPath::PlaceVertices(int segments, std::span<const glm::vec3> points) {
    _vertices.emplace_back(std::pair(0, 1), points[0], 0.0f);
    glm::vec3 previous = points[0];
    // Carried over from segment to segment, so an anchor does not restart the spacing.
    float sinceVertex = 0.0f;

    for (int segment = 0; segment < segments; ++segment) {
        const std::span<const glm::vec3> p = points.subspan(3 * segment, 4);
        const int divisions = engine::CeilToInt(
            BeizerCurveUtility::EstimatedCurveLength(p[0], p[1], p[2], p[3]) * _resolution * kSamplesPerUnit);
        for (int sample = 1; sample <= divisions;) {
            glm::vec3 point =
                BeizerCurveUtility::CubicCurve(p[0], p[1], p[2], p[3], float(sample) / float(divisions));
            sinceVertex += glm::distance(previous, point);
            // A sample that overshoots is drawn back to the spacing, and then taken again.
            if (sinceVertex > _spacing) {
                // With 0.45 behind it, a step of 0.1 overshoots by 0.05: the vertex goes 0.05
                // before the sample, and the same sample is then measured from there.
                point += engine::Normalized(previous - point) * (sinceVertex - _spacing);
            } else {
                ++sample;
            }
            if (sinceVertex >= _spacing) {
                const Vertex& last = _vertices.back();
                // Adds the straight distance between vertices, which on a bend is shorter than the
                // spacing along the curve.
                _vertices.emplace_back(std::pair(segment, segment + 1), point,
                                       last._cumulativeLength + glm::distance(last._position, point));
                sinceVertex = 0.0f;
            }
            previous = point;
        }
    }
}

}  // namespace Module::Path
