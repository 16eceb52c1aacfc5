/*
 * Checks that normals and winding agree, for a single triangle and for a transformed copy appended
 * to it, by comparing stored normals with ones computed afresh from the winding.
 */
#include "engine/render/mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

Mesh Slope(float size) {
    Mesh mesh;
    // The cross product of the edges from the first corner is (-size², size², 0), so the normal
    // points along (-1, 1, 0). At 0.001 its length is near 1e-6, easily mistaken for zero.
    mesh.positions = {{0, 0, 0}, {0, 0, size}, {size, size, 0}};
    mesh.indices = {0, 1, 2};
    mesh.RecalculateNormals();
    return mesh;
}

TEST(Mesh, NormalsPointOutOfTheClockwiseSideHoweverSmallTheTriangle) {
    for (const float size : {1.0f, 0.001f}) {
        EXPECT_LT(Angle(Slope(size).normals[0], {-1, 1, 0}), 0.1f);
        EXPECT_NEAR(glm::length(Slope(size).normals[0]), 1, 1e-5f);
    }
}

TEST(Mesh, AnAppendedCopyKeepsItsNormalsAndWindingWhenStretchedOrMirrored) {
    // Stretching x by 4 must turn the normal to (-1, 4, 0), not (-4, 1, 0). Mirroring reverses the
    // winding, so the copy's indices have to be reordered.
    for (const glm::vec3& scale : {glm::vec3(4, 1, 1), glm::vec3(-2, 1, 1), glm::vec3(0.001f)}) {
        Mesh mesh = Slope(1);
        EXPECT_EQ(mesh.GetBounds().max, glm::vec3(1));
        mesh.Append(Slope(1), glm::scale(glm::translate(glm::mat4(1), {0, 0, 5}), scale), colors::kRed);
        ASSERT_TRUE(mesh.IsWellFormed());
        EXPECT_GT(mesh.GetBounds().max.z, 5);
        EXPECT_EQ(mesh.colors[2].ToColor(), colors::kWhite);
        EXPECT_EQ(mesh.colors[3].ToColor(), colors::kRed);

        // Kept before the recalculation overwrites it.
        const glm::vec3 carried = mesh.normals[3];
        mesh.RecalculateNormals();
        EXPECT_GT(carried.y, 0);
        EXPECT_LT(glm::distance(carried, mesh.normals[3]), 0.01f);
    }
}

}  // namespace
}  // namespace engine
