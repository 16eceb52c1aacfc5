#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/maths.h"
#include "engine/navigation/backend/tile_baker.h"
#include "engine/navigation/nav_surface.h"

namespace engine {

struct NavPoint {
    dtPolyRef polygon = 0;
    glm::vec3 position;
};

/// The walkable ground of some surfaces, as they stood when it was made. A tile joins the mesh when it is
/// first needed, and not before, so that the mesh grows in the same order whatever the timing. A thread of
/// its own bakes the tiles ahead of that, so that a caller seldom has to wait for one.
class NavMesh {
public:
    /// Adds the time that callers spend on tiles, baking or waiting, to `times`, which must outlive it.
    NavMesh(std::span<const NavSurface* const> surfaces, NavigationTimes& times);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    std::optional<NavPoint> Nearest(glm::vec3 position, float tolerance, int areaMask = kAllNavAreas);

    /// Adds the tiles still missing within `reach` of the position, along x and z, baking those that the
    /// thread has not.
    void BakeAround(glm::vec3 position, float reach);
    /// Adds all the rest, and tells whether there was any.
    bool BakeAll();

    dtNavMesh& Tiles() { return tiles; }

private:
    using TileKey = std::pair<int, int>;

    /// A tile that has not joined the mesh yet. Whichever thread takes it first bakes it.
    struct PendingTile {
        TileKey key;
        std::vector<NavSurface::Triangle> triangles;
        std::atomic<bool> taken = false;
        std::atomic<bool> baked = false;  ///< Once set, `result` holds the tile.
        BakedTile result;

        /// Bakes the tile unless another thread has taken it. Tells whether this one did.
        bool TryBake();
    };

    std::optional<NavPoint> NearestInBox(glm::vec3 centre, float reach, const dtQueryFilter& filter);
    void SortIntoTiles(const NavSurface::Triangle& triangle);
    void Bake(TileKey tile);
    void AddTile(TileKey tile, BakedTile baked);
    void BakeAhead(const std::stop_token& stop);

    /// Every tile that was pending when the mesh was made. They stay as long as the mesh, as the thread reads
    /// them.
    std::vector<std::unique_ptr<PendingTile>> pendingTiles;
    /// Those that have not joined the mesh yet.
    std::map<TileKey, PendingTile*> unbaked;
    std::optional<Bounds> bounds;
    dtNavMesh tiles;
    dtNavMeshQuery query;
    NavigationTimes& times;
    /// Last, so that it stops before the tiles that it reads go.
    std::jthread baker;
};

}  // namespace engine
