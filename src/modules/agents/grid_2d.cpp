/*
 * Lays out cells around an anchor and converts between world positions, indices and cells. `Init`
 * must run first, since it stores the anchor, the offset to the first cell's centre and the list
 * that lookups read.
 */
#include "modules/agents/grid_2d.h"

#include "foundation/helpers/string_extender.h"

namespace {

glm::vec3 OnGround(glm::vec2 offset) {
    return {offset.x, 0.0f, offset.y};
}

}  // namespace

glm::vec3 GridCell2D::Position() const {
    return g2d->rootPoint() + OnGround(g2d->cellDimension * glm::vec2(index));
}

bool GridCell2D::IsOnBoundary() const {
    return index.x == 0 || index.x == g2d->C() - 1 || index.y == 0 || index.y == g2d->R() - 1;
}

void Grid2D::Init(engine::Ref<engine::Transform> anchor) {
    StringExtender::Debug("Grid Init", engine::colors::kRed);
    transform = anchor;
    // Half a grid back and half a cell forward: four columns of width 1 give (1 - 4) * 0.5 = -1.5,
    // so their centres lie at -1.5, -0.5, 0.5 and 1.5.
    centeringOffset = rootOffset + OnGround((cellDimension - GridDimension()) * 0.5f);
    cellList.clear();
    for (int column = 0; column < C(); ++column) {
        for (int row = 0; row < R(); ++row) cellList.push_back({{column, row}, this});
    }
}

Grid2D::Indices Grid2D::GetIndices(glm::vec3 position) const {
    const glm::vec3 offset = position - rootPoint();
    // Rounding finds the nearest centre because the offset starts at a centre, not at a corner:
    // 1.4 cells along is still cell 1.
    return {engine::RoundToInt(offset.z / cellDimension.y), engine::RoundToInt(offset.x / cellDimension.x)};
}

const GridCell2D* Grid2D::GetCell(glm::vec3 position) const {
    const auto [row, column] = GetIndices(position);
    return CellAt({column, row});
}

const GridCell2D* Grid2D::GetCellByRelation(const GridCell2D& rootCell, glm::ivec2 offset) const {
    return CellAt(rootCell.index + offset);
}

const GridCell2D* Grid2D::CellAt(glm::ivec2 index) const {
    // Both axes are checked, because a row past the end would otherwise land in the next column.
    if (index.x < 0 || index.x >= C() || index.y < 0 || index.y >= R()) return nullptr;
    // Follows the order in which `Init` adds the cells: with 3 rows, column 2 and row 1 give 2 * 3
    // + 1 = 7.
    return &cellList.at(std::size_t(index.x) * R() + index.y);
}
