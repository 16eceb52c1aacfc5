#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/scene/transform.h"

namespace Module::Path {

class Vertex {
public:
    Vertex(std::pair<int, int> anchorPoints, glm::vec3 position, float cumulativeLength)
        : _anchorPoints(anchorPoints), _position(position), _cumulativeLength(cumulativeLength) {}

    /// The anchors at the ends of its segment.
    std::pair<int, int> AnchorPoint() const { return _anchorPoints; }
    glm::vec3 Position() const { return _position; }
    float CumulativeLength() const { return _cumulativeLength; }
    glm::vec3 Normal() const { return _normal; }
    /// Its cumulative length as a fraction of the whole.
    float Time() const { return _time; }

private:
    friend class VertexPath;

    std::pair<int, int> _anchorPoints;
    glm::vec3 _position;
    float _cumulativeLength;
    glm::vec3 _normal{};
    float _time = 0.0f;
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

    float VertexPathLength() const { return _length; }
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

    float _spacing = 0.5f;     ///< Along the curve, between two vertices.
    float _resolution = 1.0f;  ///< Tenths of samples per unit of a segment's estimated length.
    float _length = 0.0f;
    std::vector<Vertex> _vertices;
};

}  // namespace Module::Path
