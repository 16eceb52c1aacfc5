#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace engine {

/// What a distance before the start or beyond the end means. The end itself is never wrapped.
enum class PathEnd { Stop, Loop };

/// A smooth line through control points, measured by the distance along it. Looking up a distance takes
/// constant time.
class BezierPath {
public:
    /// A point at the origin, facing forward.
    BezierPath() = default;
    /// Passes through each point in turn, without a kink. A point that repeats the one before is skipped.
    explicit BezierPath(std::vector<glm::vec3> controlPoints);

    float Length() const { return length; }

    glm::vec3 PointAt(float distance, PathEnd end = PathEnd::Stop) const;
    /// Of unit length.
    glm::vec3 DirectionAt(float distance, PathEnd end = PathEnd::Stop) const;
    /// Faces along the path, with its right axis level.
    glm::quat RotationAt(float distance, PathEnd end = PathEnd::Stop) const;

    /// How far along the path it comes nearest to `point`. It moves evenly with a point beside the path.
    float ClosestDistance(glm::vec3 point) const;
    glm::vec3 ClosestPoint(glm::vec3 point) const { return PointAt(ClosestDistance(point)); }

private:
    struct Sample {
        glm::vec3 point;
        glm::vec3 direction = kForward;
    };

    Sample SampleAt(float distance, PathEnd end) const;
    int NearestSample(glm::vec3 point) const;
    int LastSample() const { return static_cast<int>(samples.size()) - 1; }

    std::vector<Sample> samples{Sample{}};  ///< `spacing` apart, from the start to the end.
    float spacing = 0.0f;
    float length = 0.0f;
};

}  // namespace engine
