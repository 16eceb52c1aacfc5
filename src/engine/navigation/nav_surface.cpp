/*
 * Collects a surface's triangles and tells the `NavCrowd` system when they come, go or change, and
 * answers the public navigation queries through it.
 */
#include "engine/navigation/nav_surface.h"

#include <algorithm>
#include <stdexcept>

#include "engine/navigation/backend/nav_crowd.h"
#include "engine/render/mesh.h"

namespace engine {

// Both checks come before the first triangle is stored, so a throw leaves the surface unchanged.
// Indices left over at the end are ignored: 7 of them make 2 triangles.
void NavSurface::Add(std::span<const glm::vec3> positions, std::span<const std::uint32_t> indices, int area) {
    if (area < 0 || area >= kNavAreaCount) throw std::out_of_range("There is no such navigation area");
    if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= positions.size(); })) {
        throw std::out_of_range("A navigation surface's triangle names a vertex that is not there");
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles.push_back(
            {{positions[indices[i]], positions[indices[i + 1]], positions[indices[i + 2]]}, area});
    }
    // A disabled surface has no part in the mesh, so filling it before enabling it spares a
    // rebuild.
    if (IsActiveAndEnabled()) Use<NavCrowd>().DropMesh();
}

void NavSurface::Add(const Mesh& mesh, int area) {
    Add(mesh.positions, mesh.indices, area);
}

void NavSurface::OnEnable() {
    Use<NavCrowd>().Add(*this);
}

void NavSurface::OnDisable() {
    Use<NavCrowd>().Remove(*this);
}

std::optional<glm::vec3> NearestNavPoint(glm::vec3 position, float tolerance, int areaMask) {
    const auto point = Use<NavCrowd>().GetMesh().Nearest(position, tolerance, areaMask);
    return point ? std::optional(point->position) : std::nullopt;
}

NavigationTimes NavigationTime() {
    return Use<NavCrowd>().Times();
}

}  // namespace engine
