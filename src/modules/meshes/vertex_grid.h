#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Project::Mesh {

/// A flat, upward-facing lattice of vertices, numbered row by row along x.
class VertexGrid {
public:
    /// Each count is at least 2.
    VertexGrid(int columns, int rows) : size(glm::max(glm::ivec2(columns, rows), 2)) {}

    glm::ivec2 Size() const { return size; }

    /// Centred on the origin, and this long along x and z.
    std::vector<glm::vec3> Positions(glm::vec2 extent) const;
    std::vector<glm::vec2> Uvs() const;
    std::vector<std::uint32_t> Indices() const;

private:
    glm::ivec2 size;
};

}  // namespace Project::Mesh
