/*
 * Builds meshes from shapes and measures them by arithmetic on their triangles, without drawing.
 * ForEachTriangle hands each triangle to a visitor as a first vertex and an area vector, and the
 * tests sum these into volumes and painted areas or check which way they point. Other tests
 * compare normals, vertex counts and array sizes directly.
 */
#include "engine/render/shape_kit.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace engine::shapes {
namespace {

using colors::kRed;
using colors::kWhite;

/// Calls `visit` with each triangle's first index, and its area as a vector out of its front.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    // Half the cross product of two edges is as long as the area of the triangle. Seen from above
    // with x to the right and z upwards, the clockwise corners (0,0,0), (0,0,1), (1,0,0) give (0,
    // 0.5, 0), which points up at the viewer.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto point = [&](std::size_t corner) { return mesh.positions[mesh.indices[i + corner]]; };
        visit(mesh.indices[i], 0.5f * glm::cross(point(1) - point(0), point(2) - point(0)));
    }
}

TEST(ShapeKit, SolidsAreClosedAndFaceOutward) {
    const Shape cube = Box({2, 2, 2}, kWhite);
    // An L of area 3, which makes 6 at a depth of 2. It is also passed in reverse order, which
    // must not turn the solid inside out.
    const std::vector<glm::vec2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The volumes are worked out by hand. The tapered box is a frustum: 2 / 3 * (4 + 1 + 2) =
    // 4.667. The bevelled outline has a middle of 4 and two ends of 0.5 / 3 * 7 each, together
    // 6.333. The pipe has a path of length 4 and a section of 0.25 * kPi. MirroredX keeps the
    // original beside its mirror image, hence 16, and three cubes around, repeated twice, make 6 *
    // 8 = 48. Stripes and bands recolour without changing the volume.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}, kWhite), 6.0f},
        {"bevelled box", Box({2, 2, 2}, kWhite, 0.5f), 5.667f},
        {"tapered box", cube.Tapered(0.5f, 0.5f), 4.667f},
        {"wedge", Wedge({1, 2, 3}, kWhite), 3.0f},
        {"concave outline", Extrude(ell, 2, kWhite), 6.0f},
        {"reversed outline", Profile({ell.rbegin(), ell.rend()}, 2, kWhite), 6.0f},
        {"bevelled outline", Extrude({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 2, kWhite, 0.5f), 6.333f},
        {"cylinder", Cylinder(1, 2, kWhite, 64).Smooth(), 2 * kPi},
        {"cone", Cone(1, 3, kWhite, 64), kPi},
        {"sphere", Sphere(1, kWhite, 64).Smooth(), 4 * kPi / 3},
        {"torus", Torus(2, 0.5f, kWhite, 64, 64), kPi * kPi},
        {"upright beam", Beam({0, 3, 0}, {0, 0, 0}, 0.5f, kWhite), 0.75f},
        {"bent pipe", Pipe({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}}, 0.5f, kWhite, 64), kPi},
        {"mirrored", cube.At(2, 0, 0).MirroredX(), 16.0f},
        {"repeated", cube.At(5, 0, 0).Around(3).Repeated(2, {0, 3, 0}), 48.0f},
        {"striped", cube.Striped({1, 1, 0}, 0.3f, kRed), 8.0f},
        {"banded up to its faces", cube.Banded(kUp, -1, 1, kRed), 8.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = c.shape.ToMesh();
        // The walk below follows the indices straight into the arrays, so a malformed mesh has to
        // stop here.
        ASSERT_TRUE(mesh->IsWellFormed());
        float volume = 0.0f;
        glm::vec3 opening;
        ForEachTriangle(*mesh, [&](std::uint32_t vertex, glm::vec3 area) {
            // Each triangle spans a pyramid with the origin, and the signed volumes add up to that
            // of the solid wherever it stands. A solid turned inside out would come out negative.
            volume += glm::dot(mesh->positions[vertex], area) / 3.0f;
            opening += area;
            // The normal must lie on the front side of its triangle. The small allowance lets
            // triangles of no area pass.
            EXPECT_GT(glm::dot(mesh->normals[vertex], area), -1e-6f);
        });
        // One percent leaves room for round shapes made of flat sides: a circle of 64 sides has
        // about 0.16 percent less area than a true one.
        EXPECT_NEAR(volume, c.volume, c.volume * 0.01f);
        // Over a closed surface the area vectors cancel out. A cube of side 2 without its top
        // would be left with a length of 4.
        EXPECT_LT(glm::length(opening), 1e-3f);
    }
}

TEST(ShapeKit, FlatPiecesAreClockwiseFromAbove) {
    for (const Shape& shape : {Tile(1, 2, kWhite), Disc(1, kWhite)}) {
        ForEachTriangle(*shape.ToMesh(), [](std::uint32_t, glm::vec3 area) { EXPECT_GT(area.y, 0.0f); });
    }
}

TEST(ShapeKit, ABandPaintsExactlyItsWidth) {
    const auto mesh = Tile(4, 2, kWhite).Banded(kRight, -0.5f, 1.0f, kRed).ToMesh();
    float painted = 0.0f;
    ForEachTriangle(*mesh, [&](std::uint32_t vertex, glm::vec3 area) {
        // The first vertex speaks for the whole triangle, so the sum of 1.5 * 2 = 3 comes out only
        // if triangles are cut exactly at the borders of the band.
        if (mesh->colors[vertex] == Color32::From(kRed)) painted += area.y;
    });
    EXPECT_NEAR(painted, 3.0f, 1e-4f);
}

TEST(ShapeKit, SmoothingRoundsTheSideOfACylinderAndKeepsItsRims) {
    constexpr int kSides = 8;
    const auto mesh = Cylinder(1, 2, kWhite, kSides).Smooth().ToMesh();
    // Each of the two rims has 8 vertices for its cap and 8 for the side, because their normals
    // differ: 4 * 8 = 32.
    ASSERT_EQ(mesh->VertexCount(), 4 * kSides);
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        const glm::vec3 position = mesh->positions[i];
        const bool onCap = std::abs(mesh->normals[i].y) > 0.5f;
        // The caps lie at y = 1 and y = -1, so kUp * position.y is their normal. On the side the
        // radius is 1, and the flattened position already has unit length.
        EXPECT_LT(glm::distance(mesh->normals[i], onCap ? kUp * position.y : Flattened(position)), 1e-4f);
    }
}

TEST(ShapeKit, AMeshWithoutUvsHasTheSameVerticesAndNoSpareRoom) {
    // The two tiles meet at corners of one colour and normal but of other texture coordinates.
    const Shape shape = Tile(2, 2, kWhite) + Tile(2, 2, kWhite).At(2, 0, 0) + Sphere(1, kRed, 12).Smooth();
    const auto textured = shape.ToMesh();
    // Without texture coordinates the corners where the tiles meet are alike and could be merged.
    // They must stay apart, so that both meshes keep the same indices.
    const auto plain = shape.ToMesh(MeshUvs::None);
    EXPECT_EQ(textured->uvs.size(), textured->positions.size());
    EXPECT_TRUE(plain->uvs.empty());
    EXPECT_EQ(plain->positions, textured->positions);
    EXPECT_EQ(plain->normals, textured->normals);
    EXPECT_EQ(plain->colors, textured->colors);
    EXPECT_EQ(plain->indices, textured->indices);
    for (const Mesh* mesh : {textured.get(), plain.get()}) {
        EXPECT_EQ(mesh->positions.capacity(), mesh->positions.size());
        EXPECT_EQ(mesh->indices.capacity(), mesh->indices.size());
    }
}

}  // namespace
}  // namespace engine::shapes
