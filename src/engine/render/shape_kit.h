#pragma once

#include <optional>
#include <vector>

#include "engine/render/shape.h"

// The pieces that models are built from. Each is centred on the origin unless it is given points, and round
// ones stand on the vertical axis.
namespace engine::shapes {

/// One convex face, seen from the side on which its points run clockwise.
Shape Polygon(const std::vector<glm::vec3>& points, Color color);
/// A rectangle that looks up, with uvs from 0 to 1 along x and z.
Shape Tile(float width, float depth, Color color);
/// A regular polygon that looks up.
Shape Disc(float radius, Color color, int sides = 12);

/// 12 triangles, or 44 with its edges cut back by `bevel`.
Shape Box(glm::vec3 size, Color color, float bevel = 0.0f);
/// Half a box: a slope that rises toward +z.
Shape Wedge(glm::vec3 size, Color color, float bevel = 0.0f);
/// An outline in x and y, concave or not and running either way, given `depth` along z. `bevel` cuts back
/// the rims of its two flat sides.
Shape Extrude(std::vector<glm::vec2> outline, float depth, Color color, float bevel = 0.0f);
/// The same for an outline in z and y, as seen from the side, given `width` along x.
Shape Profile(std::vector<glm::vec2> outline, float width, Color color, float bevel = 0.0f);
/// A closed skin over convex rings of equally many points, running either way.
Shape Loft(const std::vector<std::vector<glm::vec3>>& rings, Color color);

struct LathePoint {
    float radius = 0.0f;
    float height = 0.0f;
    std::optional<Color> color;  ///< The colour from this point on.
};

/// Spins an outline that runs from the underside, out and up, to the top. An end is closed if its radius
/// is zero.
Shape Lathe(const std::vector<LathePoint>& outline, Color color, int sides = 12);
Shape Cylinder(float radius, float height, Color color, int sides = 12, float bevel = 0.0f);
Shape Cone(float radius, float height, Color color, int sides = 12, float topRadius = 0.0f);
Shape Sphere(float radius, Color color, int sides = 10);
/// The upper half of a sphere, open below.
Shape Dome(float radius, Color color, int sides = 10);
/// `radius` reaches the middle of the tube.
Shape Torus(float radius, float tubeRadius, Color color, int sides = 12, int tubeSides = 6);

/// A round bar between two points.
Shape Rod(glm::vec3 from, glm::vec3 to, float radius, Color color, int sides = 6);
/// A square bar between two points.
Shape Beam(glm::vec3 from, glm::vec3 to, float thickness, Color color);
/// A round bar that bends at each point of `path`.
Shape Pipe(const std::vector<glm::vec3>& path, float radius, Color color, int sides = 6);

}  // namespace engine::shapes
