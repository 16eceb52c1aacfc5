/*
 * Builds shapes as functions that give the signed distance from a point to an edge. Basic shapes
 * work it out from geometry, while the operators wrap a copy of their operand's function and
 * change either the point going in or the distance coming out. Figures therefore stay independent
 * of one another, and a deeper nest costs more calls per sample.
 */
#include "content/ui/figure.h"

#include <limits>

#include "engine/core/maths.h"

namespace content {
namespace {

glm::vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Multiplies the two as complex numbers, so `heading` must have length 1.
glm::vec2 Turn(glm::vec2 point, glm::vec2 heading) {
    return {point.x * heading.x - point.y * heading.y, point.x * heading.y + point.y * heading.x};
}

// Compares squared distances and takes one root at the end. Neighbouring points must differ,
// because the segment's squared length is a divisor.
float DistanceToLine(const std::vector<glm::vec2>& points, glm::vec2 point) {
    float nearestSquared = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec2 along = points[i] - points[i - 1];
        const glm::vec2 offset = point - points[i - 1];
        // Clamping makes the nearest point an end of the segment when `point` lies beyond it,
        // which gives strokes their round ends.
        const glm::vec2 gap =
            offset - along * engine::Clamp01(glm::dot(offset, along) / glm::dot(along, along));
        nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));
    }
    return std::sqrt(nearestSquared);
}

bool Encloses(const std::vector<glm::vec2>& loop, glm::vec2 point) {
    bool inside = false;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const glm::vec2& a = loop[i - 1];
        const glm::vec2& b = loop[i];
        // Counts crossings to the right of the point. The one-sided test counts a corner shared by
        // two edges correctly and skips level edges, so the division below never meets a zero
        // height.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

}  // namespace

Figure Figure::Circle(glm::vec2 centre, float radius) {
    return Figure([=](glm::vec2 p) { return glm::length(p - centre) - radius; });
}

Figure Figure::Box(glm::vec2 centre, glm::vec2 size, float cornerRadius) {
    return Figure([=](glm::vec2 p) {
        // Measures from a box shrunk by the corner radius, which is subtracted again at the end.
        // For a sharp 10 by 10 box, (8, 0) gives 3 and (4, 0) gives -1.
        const glm::vec2 beyond = glm::abs(p - centre) - size * 0.5f + cornerRadius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) -
               cornerRadius;
    });
}

Figure Figure::Polygon(std::vector<glm::vec2> corners) {
    // Repeating the first corner closes the loop, since both helpers walk pairs of neighbours.
    corners.push_back(corners.front());
    return Figure([loop = std::move(corners)](glm::vec2 p) {
        return DistanceToLine(loop, p) * (Encloses(loop, p) ? -1.0f : 1.0f);
    });
}

Figure Figure::Stroke(std::vector<glm::vec2> points, float width) {
    return Figure([points = std::move(points), width](glm::vec2 p) {
        return DistanceToLine(points, p) - width * 0.5f;
    });
}

Figure Figure::Arc(glm::vec2 radii, float from, float to, float width) {
    constexpr float kStep = 10.0f;
    // From 62 to 320 degrees makes 26 segments of just under 10 degrees.
    const int steps = engine::CeilToInt(std::abs(to - from) / kStep);
    std::vector<glm::vec2> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(radii * Heading(glm::radians(engine::Lerp(from, to, float(i) / float(steps)))));
    }
    return Stroke(std::move(points), width);
}

Figure Figure::operator|(const Figure& other) const {
    return Figure([a = distance, b = other.distance](glm::vec2 p) { return std::min(a(p), b(p)); });
}

Figure Figure::operator&(const Figure& other) const {
    return Figure([a = distance, b = other.distance](glm::vec2 p) { return std::max(a(p), b(p)); });
}

// Negating the other distance turns that figure inside out, so this is an intersection with its
// outside.
Figure Figure::operator-(const Figure& other) const {
    return Figure([a = distance, b = other.distance](glm::vec2 p) { return std::max(a(p), -b(p)); });
}

Figure Figure::Grown(float amount) const {
    return Figure([d = distance, amount](glm::vec2 p) { return d(p) - amount; });
}

Figure Figure::Edge(float width) const {
    return Figure([d = distance, width](glm::vec2 p) { return std::abs(d(p)) - width * 0.5f; });
}

// The point moves the opposite way to the figure, as it also does in `Turned`.
Figure Figure::Moved(glm::vec2 offset) const {
    return Figure([d = distance, offset](glm::vec2 p) { return d(p - offset); });
}

Figure Figure::Turned(float degrees) const {
    return Figure(
        [d = distance, back = Heading(glm::radians(-degrees))](glm::vec2 p) { return d(Turn(p, back)); });
}

Figure Figure::Scaled(float factor) const {
    // The result is scaled back into outer units. A circle of radius 10 at factor 0.5 gives 5 at
    // (10, 0).
    return Figure([d = distance, factor](glm::vec2 p) { return d(p / factor) * factor; });
}

Figure Figure::Mirrored() const {
    return Figure([d = distance](glm::vec2 p) { return d({std::abs(p.x), p.y}); });
}

Figure Figure::Repeated(int count) const {
    return Figure([d = distance, sector = 2.0f * engine::kPi / float(count)](glm::vec2 p) {
        // Finds the angle clockwise from straight up, rounds it to the nearest copy, and turns the
        // point back to the top. With four copies, (10, 0) becomes (0, 10). Just the nearest copy
        // is asked, so a figure wider than its sector is cut off.
        return d(Turn(p, Heading(sector * std::round(std::atan2(p.x, p.y) / sector))));
    });
}

}  // namespace content
