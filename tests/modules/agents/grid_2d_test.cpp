/*
 * Checks a grid of 4 by 3 cells laid out around an anchor, from cell positions to lookups.
 */
#include "modules/agents/grid_2d.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

TEST(Grid2D, IsCentredOnItsAnchorAndFindsCellsByPlaceOrByNeighbour) {
    test::TestEngine game;
    Grid2D grid;
    grid.cellCount = {4, 3};
    grid.cellDimension = {1, 2};
    grid.rootOffset = {0, 1, 0};
    grid.Init(engine::CreateObject("Anchor", {10, 0, 0}).GetTransform());

    const GridCell2D& corner = grid.CellList().front();
    EXPECT_EQ(corner.Position(), glm::vec3(8.5f, 1, -2));
    // Here x lies on a border, 1.5 cells from the first centre, and goes to index 2; x = 9, at
    // 0.5, goes to 0. Ties take the even index, and height is ignored.
    EXPECT_EQ(grid.GetCell({10, 0, 0})->index, glm::ivec2(2, 1));
    EXPECT_EQ(grid.GetCell({9, 0, 2})->index, glm::ivec2(0, 2));
    EXPECT_EQ(grid.GetCell({10, 0, 3.1f}), nullptr);
    EXPECT_EQ(grid.GetCellByRelation(corner, {-1, 0}), nullptr);
    EXPECT_FALSE(grid.GetCellByRelation(corner, {2, 1})->IsOnBoundary());
    EXPECT_TRUE(grid.GetCellByRelation(corner, {3, 1})->IsOnBoundary());
}

}  // namespace
