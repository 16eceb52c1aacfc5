#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace content {

/// A flat shape, as the distance from any point to its edge: negative inside, and never overstated.
/// Angles are degrees, anticlockwise from the right.
class Figure {
public:
    using Distance = std::function<float(glm::vec2)>;

    explicit Figure(Distance distance) : distance(std::move(distance)) {}

    static Figure Circle(glm::vec2 centre, float radius);
    static Figure Box(glm::vec2 centre, glm::vec2 size, float cornerRadius = 0.0f);
    static Figure Polygon(std::vector<glm::vec2> corners);
    /// The line that a round pen draws through the points.
    static Figure Stroke(std::vector<glm::vec2> points, float width);
    /// Such a line along an ellipse round the origin.
    static Figure Arc(glm::vec2 radii, float from, float to, float width);

    float operator()(glm::vec2 point) const { return distance(point); }

    /// Union, intersection and difference.
    Figure operator|(const Figure& other) const;
    Figure operator&(const Figure& other) const;
    Figure operator-(const Figure& other) const;

    /// Larger all round, which rounds its corners; smaller for a negative amount.
    Figure Grown(float amount) const;
    /// A line along its edge.
    Figure Edge(float width) const;
    Figure Moved(glm::vec2 offset) const;
    Figure Turned(float degrees) const;
    Figure Scaled(float factor) const;
    /// Its right half, and the mirror image of that.
    Figure Mirrored() const;
    /// Copies evenly round the origin, of a figure that lies straight above it.
    Figure Repeated(int count) const;

private:
    Distance distance;
};

}  // namespace content
