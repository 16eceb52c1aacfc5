#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace engine {

class Mesh;

/// Whether a mesh made from a shape keeps texture coordinates. Only a texture reads them, and most models
/// show only their colours.
enum class MeshUvs { Kept, None };

/// A model in the making: coloured polygons that are moved, bent and joined as plain values. Every
/// operation returns the changed copy, so a model reads as a sum of placed pieces from shape_kit.h:
///
///     Shape table = Box({2, 0.1f, 1}, kWood, 0.02f).At(0, 1, 0);
///     table += Cylinder(0.05f, 1, kWood).At(0.9f, 0.5f, 0.4f).MirroredX().MirroredZ();
///     std::shared_ptr<Mesh> mesh = table.ToMesh();
class Shape {
public:
    struct Corner {
        glm::vec3 position;
        Color color;
        glm::vec2 uv;
    };

    /// A convex polygon, clockwise as seen from outside.
    struct Face {
        std::vector<Corner> corners;
        bool smooth = false;

        glm::vec3 Centre() const;
        glm::vec3 Normal() const;
    };

    std::vector<Face> faces;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) {
        a += b;
        return a;
    }

    /// Moved by this much.
    Shape At(glm::vec3 offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    /// Turned about the origin, by Euler angles in degrees.
    Shape Turned(float x, float y, float z) const { return Turned(FromEuler(x, y, z)); }
    Shape Turned(glm::quat rotation) const;
    /// Laid over so that what pointed up points right, or forward.
    Shape AlongX() const { return Turned(0, 0, -90); }
    Shape AlongZ() const { return Turned(90, 0, 0); }
    /// A negative factor reflects the shape without turning it inside out.
    Shape Scaled(float x, float y, float z) const;
    Shape Scaled(float factor) const { return Scaled(factor, factor, factor); }
    /// Lifted until its lowest point is at height zero.
    Shape Standing() const;
    /// Narrowed with height, so that its top is these fractions of its former width and depth.
    Shape Tapered(float topX, float topZ) const;
    /// With every corner moved to where `warp` says.
    Shape Warped(const std::function<glm::vec3(glm::vec3)>& warp) const;
    /// With every corner pushed astray by up to `amount` on each axis; corners that met still meet.
    Shape Roughened(float amount, int seed) const;

    /// Together with its reflection across x = 0, or z = 0.
    Shape MirroredX() const { return *this + Scaled(-1, 1, 1); }
    Shape MirroredZ() const { return *this + Scaled(1, 1, -1); }
    /// A row of copies `step` apart, with its middle where the shape is.
    Shape Repeated(int count, glm::vec3 step) const;
    /// Copies turned evenly about the vertical axis.
    Shape Around(int count) const;

    /// With the faces that `where` picks, or all of them, in another colour.
    Shape Painted(Color color, const std::function<bool(const Face&)>& where = {}) const;
    /// With a band painted round it, between two distances along `axis`.
    Shape Banded(glm::vec3 axis, float from, float to, Color color) const;
    /// With such bands all along `axis`, as wide as the gaps between them.
    Shape Striped(glm::vec3 axis, float width, Color color) const;
    /// Shaded from `bottom` at its lowest point to `top` at its highest, which seats it on the ground.
    Shape Graded(float bottom, float top = 1.0f) const;
    /// Lit as a curved surface, apart from its sharp creases.
    Shape Smooth() const;
    /// Without the faces that look straight down, for things whose underside is never seen.
    Shape Bottomless() const;

    Bounds Extent() const;
    /// A mesh that holds no more than it needs. Finished meshes are merged with `Mesh::Append`.
    std::shared_ptr<Mesh> ToMesh(MeshUvs uvs = MeshUvs::Kept) const;
};

}  // namespace engine
