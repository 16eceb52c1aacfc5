#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace content {

/// Adds one flat-shaded face of a single colour. Its corners run clockwise as seen from the front.
template <std::size_t N>
void AddFacet(engine::Mesh& mesh, const std::array<glm::vec3, N>& corners, engine::Color color) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const glm::vec3 normal =
        engine::Normalized(glm::cross(corners[2] - corners[0], corners[N - 1] - corners[1]));
    for (const glm::vec3& corner : corners) {
        mesh.positions.push_back(corner);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(engine::Color32::From(color));
    }
    for (std::uint32_t i = 2; i < N; ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

}  // namespace content
