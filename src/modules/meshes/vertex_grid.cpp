/*
 * Builds the vertex data of a flat grid. The positions are made from the texture coordinates, so
 * both lists share one numbering, row by row, on which the indices rely.
 */
#include "modules/meshes/vertex_grid.h"

namespace Project::Mesh {

std::vector<glm::vec3> VertexGrid::Positions(glm::vec2 extent) const {
    std::vector<glm::vec3> positions;
    for (const glm::vec2& uv : Uvs()) {
        const glm::vec2 flat = (uv - 0.5f) * extent;
        positions.emplace_back(flat.x, 0.0f, flat.y);
    }
    return positions;
}

std::vector<glm::vec2> VertexGrid::Uvs() const {
    std::vector<glm::vec2> uvs;
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column)
            uvs.push_back(glm::vec2(column, row) / glm::vec2(size - 1));
    }
    return uvs;
}

std::vector<std::uint32_t> VertexGrid::Indices() const {
    std::vector<std::uint32_t> indices;
    for (int row = 0; row + 1 < size.y; ++row) {
        for (int column = 0; column + 1 < size.x; ++column) {
            const std::uint32_t near = column + row * size.x;
            const std::uint32_t far = near + size.x;
            // Both triangles wind so that they face up. With 3 columns, the cell at vertex 0 has
            // `far` 3, and gives 0, 3, 4 and 0, 4, 1.
            indices.insert(indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
    return indices;
}

}  // namespace Project::Mesh
