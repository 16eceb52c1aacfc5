#include "engine/path/bezier_path.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// World units between samples. A bend of radius 10 is then cut by less than a thousandth of a unit.
constexpr float kMaxSpacing = 0.25f;
/// The fewest pieces into which the stretch between two control points is cut.
constexpr int kMinPieces = 32;
/// The first pass of a search looks at one sample in so many.
constexpr int kCoarseStride = 64;

/// A cubic Bézier curve.
struct Segment {
    glm::vec3 from, fromHandle, toHandle, to;

    glm::vec3 PointAt(float t) const {
        const float u = 1.0f - t;
        return from + (fromHandle - from) * (3.0f * u * u * t) + (toHandle - from) * (3.0f * u * t * t) +
               (to - from) * (t * t * t);
    }

    glm::vec3 VelocityAt(float t) const {
        const float u = 1.0f - t;
        return 3.0f * ((fromHandle - from) * (u * u) + (toHandle - fromHandle) * (2.0f * u * t) +
                       (to - toHandle) * (t * t));
    }
};

/// The direction in which the path passes a control point. It leans toward the nearer neighbour, as a
/// circle through the three would. The ends run along their own stretch.
glm::vec3 DirectionThrough(const std::vector<glm::vec3>& points, std::size_t index) {
    if (index == 0) return Normalized(points[1] - points[0]);
    const glm::vec3 in = points[index] - points[index - 1];
    if (index + 1 == points.size()) return Normalized(in);
    const glm::vec3 out = points[index + 1] - points[index];
    return Normalized(Normalized(in) * glm::length(out) + Normalized(out) * glm::length(in));
}

std::vector<Segment> SegmentsThrough(const std::vector<glm::vec3>& points) {
    std::vector<Segment> segments;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float reach = glm::distance(points[i], points[i + 1]) / 3.0f;
        segments.push_back({points[i], points[i] + DirectionThrough(points, i) * reach,
                            points[i + 1] - DirectionThrough(points, i + 1) * reach, points[i + 1]});
    }
    return segments;
}

/// How long the path is up to a parameter, whose whole part counts segments.
struct Milestone {
    double parameter = 0.0;
    double distance = 0.0;
};

std::vector<Milestone> Measure(const std::vector<Segment>& segments) {
    std::vector<Milestone> milestones(1);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& segment = segments[i];
        const int pieces =
            std::max(kMinPieces, CeilToInt(glm::distance(segment.from, segment.to) / kMaxSpacing));
        for (int piece = 0; piece < pieces; ++piece) {
            const double speed = glm::length(segment.VelocityAt((piece + 0.5f) / pieces));
            milestones.push_back({i + (piece + 1.0) / pieces, milestones.back().distance + speed / pieces});
        }
    }
    return milestones;
}

double ParameterAt(const std::vector<Milestone>& milestones, double distance) {
    const auto next = std::ranges::upper_bound(milestones, distance, {}, &Milestone::distance);
    if (next == milestones.end()) return milestones.back().parameter;
    const Milestone& last = next[-1];
    return std::lerp(last.parameter, next->parameter,
                     (distance - last.distance) / (next->distance - last.distance));
}

}  // namespace

BezierPath::BezierPath(std::vector<glm::vec3> controlPoints) {
    const auto coincide = [](glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) <= kTinyLength; };
    controlPoints.erase(std::unique(controlPoints.begin(), controlPoints.end(), coincide),
                        controlPoints.end());
    if (controlPoints.empty()) return;
    samples[0].point = controlPoints[0];
    if (controlPoints.size() == 1) return;

    const std::vector<Segment> segments = SegmentsThrough(controlPoints);
    const std::vector<Milestone> milestones = Measure(segments);
    const double total = milestones.back().distance;
    const int pieces = std::max(kMinPieces * int(segments.size()), CeilToInt(total / kMaxSpacing));
    length = float(total);
    spacing = float(total / pieces);

    samples.resize(pieces + 1);
    for (int i = 0; i <= pieces; ++i) {
        const double parameter = ParameterAt(milestones, total * i / pieces);
        const std::size_t index = std::min(std::size_t(parameter), segments.size() - 1);
        const float t = float(parameter - index);
        samples[i] = {segments[index].PointAt(t), Normalized(segments[index].VelocityAt(t))};
    }
}

glm::vec3 BezierPath::PointAt(float distance, PathEnd end) const {
    return SampleAt(distance, end).point;
}

glm::vec3 BezierPath::DirectionAt(float distance, PathEnd end) const {
    const glm::vec3 direction = Normalized(SampleAt(distance, end).direction);
    return direction == glm::vec3() ? kForward : direction;
}

glm::quat BezierPath::RotationAt(float distance, PathEnd end) const {
    return LookRotation(DirectionAt(distance, end));
}

float BezierPath::ClosestDistance(glm::vec3 point) const {
    // Finds where the point is exactly abeam. Projecting it onto the straight pieces instead would stall
    // or jump at every sample of a bend.
    const auto lead = [&](int i) { return glm::dot(point - samples[i].point, samples[i].direction); };
    int next = NearestSample(point);
    while (next > 0 && lead(next) < 0.0f) --next;
    while (next <= LastSample() && lead(next) >= 0.0f) ++next;
    if (next == 0) return 0.0f;
    if (next > LastSample()) return length;
    return std::min(length, (next - 1 + InverseLerp(lead(next - 1), lead(next), 0.0f)) * spacing);
}

BezierPath::Sample BezierPath::SampleAt(float distance, PathEnd end) const {
    if (end == PathEnd::Loop && (distance < 0.0f || distance > length)) distance = Repeat(distance, length);
    if (!(distance > 0.0f)) return samples.front();
    if (distance >= length) return samples.back();

    const float place = distance / spacing;
    const int index = std::min(int(place), LastSample() - 1);
    const Sample& from = samples[index];
    const Sample& to = samples[index + 1];
    return {Lerp(from.point, to.point, place - index), Lerp(from.direction, to.direction, place - index)};
}

int BezierPath::NearestSample(glm::vec3 point) const {
    int nearest = 0;
    float nearestGap = std::numeric_limits<float>::infinity();
    const auto excessAt = [&](int i) {
        const float gap = glm::distance(point, samples[i].point);
        if (gap < nearestGap) {
            nearest = i;
            nearestGap = gap;
        }
        return gap - nearestGap;
    };
    for (int i = 0; i <= LastSample(); i += kCoarseStride) excessAt(i);
    // Each sample is at most `spacing` nearer than the last, so those within the excess cannot win.
    for (int i = 0; i <= LastSample(); ++i) i += std::min(TruncateToInt(excessAt(i) / spacing), LastSample());
    return nearest;
}

}  // namespace engine
