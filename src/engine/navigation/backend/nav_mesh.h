#pragma once

#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/maths.h"
#include "engine/navigation/nav_surface.h"

namespace engine {

struct NavPoint {
    dtPolyRef polygon = 0;
    glm::vec3 position;
};

/// The walkable ground of some surfaces, as they stood when it was made. Tiles are baked when first needed.
class NavMesh {
public:
    /// Adds the time that it spends to `times`, which must outlive it.
    NavMesh(std::span<const NavSurface* const> surfaces, NavigationTimes& times);

    std::optional<NavPoint> Nearest(glm::vec3 position, float tolerance, int areaMask = kAllNavAreas);

    /// Bakes what is still missing within `reach` of the position, along x and z.
    void BakeAround(glm::vec3 position, float reach);
    /// Bakes all the rest, and tells whether there was any.
    bool BakeAll();

    dtNavMesh& Tiles() { return tiles; }

private:
    using TileKey = std::pair<int, int>;

    std::optional<NavPoint> NearestInBox(glm::vec3 centre, float reach, const dtQueryFilter& filter);
    void SortIntoTiles(const NavSurface::Triangle& triangle);
    void Bake(TileKey tile);
    void AddTile(TileKey tile, const std::vector<NavSurface::Triangle>& triangles);

    /// The triangles of each tile that has not been baked yet.
    std::map<TileKey, std::vector<NavSurface::Triangle>> unbaked;
    std::optional<Bounds> bounds;
    dtNavMesh tiles;
    dtNavMeshQuery query;
    NavigationTimes& times;
};

}  // namespace engine
