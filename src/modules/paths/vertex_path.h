#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/scene/transform.h"

namespace Module::Path {

struct Vertex {
    std::pair<int, int> AnchorPoint;  ///< The anchors at the ends of its segment.
    glm::vec3 Position;
    float CumulativeLength = 0.0f;
    glm::vec3 Normal;
    float Time = 0.0f;  ///< Its cumulative length as a fraction of the whole.
};

/// A place between two vertices.
struct TimeOnPathData {
    int previousIndex = 0;
    int nextIndex = 0;
    float percentBetweenIndices = 0.0f;  ///< From 0 to 1.
};

/// Cubic Bézier segments, sampled into vertices half a unit apart. What is left over at the end is dropped,
/// so a shorter path is a single point. Times and distances are clamped, never wrapped.
class VertexPath {
public:
    /// `points` holds the first anchor, and then two control points and an anchor for each segment. Throws
    /// `std::invalid_argument` when there are too few.
    VertexPath(const engine::Refs<engine::Transform>& anchorPoints, std::span<const glm::vec3> points);

    float VertexPathLength() const { return _vertices.back().CumulativeLength; }
    const std::vector<Vertex>& VertexPoints() const { return _vertices; }
    int NumberOfVertexPoints() const { return static_cast<int>(_vertices.size()); }

    glm::vec3 GetPointAtTime(float t) const;
    glm::vec3 GetPointAtDistance(float dst) const;
    glm::quat GetRotationAtDistance(float dst) const;
    float GetClosestDistanceAlongPath(glm::vec3 worldPoint) const;

    TimeOnPathData CalculatePercentOnPathData(float t) const;
    TimeOnPathData CalculateClosestPointOnPathData(glm::vec3 worldPoint) const;

private:
    void PlaceVertices(int segments, std::span<const glm::vec3> points);
    float TimeAt(float distance) const { return engine::InverseLerp(0.0f, VertexPathLength(), distance); }

    std::vector<Vertex> _vertices;
};

}  // namespace Module::Path
