#pragma once

#include <vector>

#include "engine/scene/transform.h"

class Grid2D;

struct GridCell2D {
    glm::ivec2 index;  ///< Column and row.
    const Grid2D* g2d = nullptr;

    /// Of its centre, in the world.
    glm::vec3 Position() const;
    bool IsOnBoundary() const;
};

/// Cells over the ground, columns along the world's x and rows along its z, centred on an anchor whose
/// position they follow. Cells point back at their grid, which therefore cannot be copied.
class Grid2D {
public:
    struct Indices {
        int row = 0;
        int column = 0;
    };

    glm::ivec2 cellCount;  ///< Columns and rows.
    glm::vec2 cellDimension;
    glm::vec3 rootOffset;  ///< From the anchor to the grid's centre.

    Grid2D() = default;
    Grid2D(const Grid2D&) = delete;
    Grid2D& operator=(const Grid2D&) = delete;

    /// Makes the cells, in place of any earlier ones. Call it again after changing the settings.
    void Init(engine::Ref<engine::Transform> anchor);

    int R() const { return cellCount.y; }
    int C() const { return cellCount.x; }
    glm::vec2 GridDimension() const { return cellDimension * glm::vec2(cellCount); }
    /// The centre of cell (0, 0).
    glm::vec3 rootPoint() const { return transform->Position() + centeringOffset; }
    engine::Ref<engine::Transform> GetTransform() const { return transform; }
    /// Column by column.
    const std::vector<GridCell2D>& CellList() const { return cellList; }

    /// They may lie outside the grid. A position on the line between two cells goes to the even one.
    Indices GetIndices(glm::vec3 position) const;
    // Null outside the grid.
    const GridCell2D* GetCell(glm::vec3 position) const;
    const GridCell2D* GetCellByRelation(const GridCell2D& rootCell, glm::ivec2 offset) const;

private:
    const GridCell2D* CellAt(glm::ivec2 index) const;

    engine::Ref<engine::Transform> transform;
    glm::vec3 centeringOffset;
    std::vector<GridCell2D> cellList;
};
