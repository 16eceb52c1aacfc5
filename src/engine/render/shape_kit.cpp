/*
 * Builds basic solids along three routes. Loft joins rings of points and serves boxes and pipes;
 * Lathe turns an outline about the vertical axis and serves cylinders, spheres and the like;
 * Extrude fills a flat outline with triangles and gives it depth. Their faces come from AddFace,
 * which drops points and faces that have collapsed, so the same construction serves with a bevel
 * of 0 or a pointed tip. Loft corrects its winding at the end, while Lathe depends on the
 * direction of its outline.
 */
#include "engine/render/shape_kit.h"

namespace engine::shapes {
namespace {

using Ring = std::vector<glm::vec3>;

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Drops repeated points, so that a quad that closes to a tip becomes a triangle.
void AddFace(Shape& shape, const Ring& points, Color color) {
    Shape::Face face;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (glm::distance(points[i], points[(i + 1) % points.size()]) > kTinyLength) {
            face.corners.push_back({points[i], color});
        }
    }
    // With a bevel of 0 the quads between two equal rings shrink to an edge and are left out here.
    if (face.corners.size() >= 3) shape.faces.push_back(std::move(face));
}

// Joins the rings point by point, so both need the same number of points in the same order round.
void AddBand(Shape& shape, const Ring& lower, const Ring& upper, Color color) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        AddFace(shape, {lower[i], upper[i], upper[next], lower[next]}, color);
    }
}

/// Turns a closed shape right side out, whichever way it was wound.
Shape Outward(Shape shape) {
    float volume = 0.0f;
    for (const Shape::Face& face : shape.faces) {
        const auto& corners = face.corners;
        for (std::size_t i = 2; i < corners.size(); ++i) {
            // Adds up six times the signed volume between each triangle and the origin. Over a
            // closed surface the origin's position cancels out, and the sum is positive when the
            // faces look outward.
            volume += glm::dot(corners[0].position, glm::cross(corners[i - 1].position, corners[i].position));
        }
    }
    if (volume < 0.0f) {
        for (Shape::Face& face : shape.faces) std::ranges::reverse(face.corners);
    }
    return shape;
}

/// Starts half a side round, so that four sides make a square along the axes.
Ring Circle(float radius, float height, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * kPi * (float(i) + 0.5f) / float(sides);
        ring.emplace_back(radius * std::cos(angle), height, radius * std::sin(angle));
    }
    return ring;
}

/// Points of a circle about (`radius`, 0) in a lathe's outline, with angles measured from straight out.
std::vector<LathePoint> Arc(float radius, float arcRadius, float fromDegrees, float toDegrees, int steps) {
    std::vector<LathePoint> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(Lerp(fromDegrees, toDegrees, float(i) / float(steps)));
        points.push_back({radius + arcRadius * std::cos(angle), arcRadius * std::sin(angle)});
    }
    return points;
}

bool IsAnticlockwise(const std::vector<glm::vec2>& outline) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area > 0.0f;
}

/// An anticlockwise outline with each edge moved inward, at depth `z`.
Ring Inset(const std::vector<glm::vec2>& outline, float inset, float z) {
    Ring ring;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const glm::vec2 out = Normalized(outline[(i + 1) % count] - outline[i]);
        // The step that, turned a quarter left, shifts both edges by exactly 1. At a corner
        // between (1, 0) and (0, 1) it is (1, 1), so an inset of 0.1 moves the point by (-0.1,
        // 0.1). An edge that doubles straight back would make the divisor zero.
        const glm::vec2 along = (in + out) / (1.0f + glm::dot(in, out));
        ring.emplace_back(outline[i] + glm::vec2(-along.y, along.x) * inset, z);
    }
    return ring;
}

/// Whether the corner can be cut off an anticlockwise ring without crossing it.
bool IsEar(const Ring& ring, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const auto blocks = [&](glm::vec2 p) {
        // The ring includes the ear's own corners, which must not block it; any other point inside
        // the triangle or on its edge does.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
    };
    return Cross(b - a, c - b) > 0.0f && std::ranges::none_of(ring, blocks);
}

/// Covers an anticlockwise ring in x and y with triangles that look toward +z.
Shape Fill(Ring ring, Color color) {
    Shape shape;
    for (std::size_t i = 0; ring.size() >= 3 && i < ring.size();) {
        const Ring ear = {ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
        if (IsEar(ring, ear[0], ear[1], ear[2])) {
            AddFace(shape, ear, color);
            ring.erase(ring.begin() + std::ptrdiff_t(i));
            // Cutting changes the neighbouring corners, so the search starts over. It ends when
            // two points are left or a whole pass finds no ear.
            i = 0;
        } else {
            ++i;
        }
    }
    return shape;
}

/// A level rectangle with its corners cut off.
Ring CutRectangle(float halfX, float halfZ, float cut, float height) {
    // The ring has eight points even with a cut of 0, where they coincide in pairs, so rings with
    // different cuts still match in a loft.
    const float x = halfX - cut;
    const float z = halfZ - cut;
    return {{halfX, height, z},   {x, height, halfZ},   {-x, height, halfZ}, {-halfX, height, z},
            {-halfX, height, -z}, {-x, height, -halfZ}, {x, height, -halfZ}, {halfX, height, -z}};
}

}  // namespace

Shape Polygon(const std::vector<glm::vec3>& points, Color color) {
    Shape shape;
    AddFace(shape, points, color);
    return shape;
}

Shape Tile(float width, float depth, Color color) {
    Shape::Face face;
    for (const glm::vec2& uv : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}) {
        face.corners.push_back({{(uv.x - 0.5f) * width, 0.0f, (uv.y - 0.5f) * depth}, color, uv});
    }
    return {{face}};
}

Shape Disc(float radius, Color color, int sides) {
    const Ring ring = Circle(radius, 0.0f, sides);
    return Polygon({ring.rbegin(), ring.rend()}, color);
}

Shape Box(glm::vec3 size, Color color, float bevel) {
    const glm::vec3 half = size * 0.5f;
    // A bevel wider than half the thinnest side would cross itself: a size of (2, 0.1, 1) allows
    // at most 0.05.
    const float cut = std::min({bevel, half.x, half.y, half.z});
    return Loft(
        {CutRectangle(half.x - cut, half.z - cut, 0.0f, -half.y),
         CutRectangle(half.x, half.z, cut, cut - half.y), CutRectangle(half.x, half.z, cut, half.y - cut),
         CutRectangle(half.x - cut, half.z - cut, 0.0f, half.y)},
        color);
}

Shape Wedge(glm::vec3 size, Color color, float bevel) {
    const glm::vec3 half = size * 0.5f;
    return Profile({{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}, size.x, color, bevel);
}

Shape Extrude(std::vector<glm::vec2> outline, float depth, Color color, float bevel) {
    if (!IsAnticlockwise(outline)) std::ranges::reverse(outline);
    const float half = depth * 0.5f;
    const Ring face = Inset(outline, bevel, half);
    const Ring shoulder = Inset(outline, 0.0f, half - bevel);
    Shape front = Fill(face, color);
    AddBand(front, face, shoulder, color);
    // Mirrors the front face and its bevel to make the back. The side wall joins the two and is
    // added afterwards, or it would be doubled.
    Shape shape = front.MirroredZ();
    AddBand(shape, shoulder, Inset(outline, 0.0f, bevel - half), color);
    return shape;
}

Shape Profile(std::vector<glm::vec2> outline, float width, Color color, float bevel) {
    return Extrude(std::move(outline), width, color, bevel).Turned(0, -90, 0);
}

Shape Loft(const std::vector<std::vector<glm::vec3>>& rings, Color color) {
    Shape shape;
    AddFace(shape, rings.front(), color);
    for (std::size_t i = 1; i < rings.size(); ++i) AddBand(shape, rings[i - 1], rings[i], color);
    AddFace(shape, {rings.back().rbegin(), rings.back().rend()}, color);
    return Outward(std::move(shape));
}

Shape Lathe(const std::vector<LathePoint>& outline, Color color, int sides) {
    Shape shape;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const LathePoint& from = outline[i - 1];
        const LathePoint& to = outline[i];
        // A point's colour carries on to the following bands until another point sets one.
        color = from.color.value_or(color);
        const Ring lower = Circle(from.radius, from.height, sides);
        const Ring upper = Circle(to.radius, to.height, sides);
        const bool level = from.height == to.height;
        if (level && from.radius == 0.0f) {
            AddFace(shape, upper, color);
        } else if (level && to.radius == 0.0f) {
            AddFace(shape, {lower.rbegin(), lower.rend()}, color);
        } else {
            // Looks outward where the outline climbs and toward the axis where it descends, which
            // gives a hollow its inner wall.
            AddBand(shape, lower, upper, color);
        }
    }
    return shape;
}

Shape Cylinder(float radius, float height, Color color, int sides, float bevel) {
    const float half = height * 0.5f;
    const float cap = radius - bevel;
    return Lathe(
        {{0, -half}, {cap, -half}, {radius, bevel - half}, {radius, half - bevel}, {cap, half}, {0, half}},
        color, sides);
}

Shape Cone(float radius, float height, Color color, int sides, float topRadius) {
    const float half = height * 0.5f;
    // With a `topRadius` of 0 the last step has no size, and AddFace drops the top cap.
    return Lathe({{0, -half}, {radius, -half}, {topRadius, half}, {0, half}}, color, sides);
}

Shape Sphere(float radius, Color color, int sides) {
    return Lathe(Arc(0.0f, radius, -90.0f, 90.0f, sides / 2 + 1), color, sides);
}

Shape Dome(float radius, Color color, int sides) {
    // Starts at the equator, so the underside stays open. Twelve sides give four steps of 22.5
    // degrees.
    return Lathe(Arc(0.0f, radius, 0.0f, 90.0f, sides / 4 + 1), color, sides);
}

Shape Torus(float radius, float tubeRadius, Color color, int sides, int tubeSides) {
    return Lathe(Arc(radius, tubeRadius, -180.0f, 180.0f, tubeSides), color, sides);
}

Shape Rod(glm::vec3 from, glm::vec3 to, float radius, Color color, int sides) {
    return Pipe({from, to}, radius, color, sides);
}

Shape Beam(glm::vec3 from, glm::vec3 to, float thickness, Color color) {
    // Four sides make a square whose corners lie at the radius: a thickness of 1 needs about
    // 0.707.
    return Rod(from, to, thickness * std::sqrt(0.5f), color, 4);
}

Shape Pipe(const std::vector<glm::vec3>& path, float radius, Color color, int sides) {
    glm::vec3 heading = Normalized(path[1] - path[0]);
    // The up hint must not run along the heading, so a nearly vertical pipe takes forward instead.
    const glm::quat start = LookRotation(heading, std::abs(heading.y) > 0.999f ? kForward : kUp);
    Ring ring = Circle(radius, 0.0f, sides);
    for (glm::vec3& point : ring) point = path[0] + start * glm::vec3(point.x, point.z, 0.0f);

    std::vector<Ring> rings = {ring};
    for (std::size_t i = 1; i < path.size(); ++i) {
        const glm::vec3 onward = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : heading;
        const glm::vec3 mitre = heading + onward;
        // Slides each point along the current heading into the plane that halves the bend, so both
        // stretches keep their width. Turning from +x to +y at the origin, a point at (-1, 0.1, 0)
        // moves by 0.9 to (-0.1, 0.1, 0). At the last point the heading repeats, which cuts the
        // end square. A path that doubles straight back would divide by zero.
        for (glm::vec3& point : ring)
            point += heading * glm::dot(path[i] - point, mitre) / glm::dot(heading, mitre);
        rings.push_back(ring);
        heading = onward;
    }
    return Loft(rings, color);
}

}  // namespace engine::shapes
