#include "engine/navigation/backend/nav_mesh.h"

#include <algorithm>

#include <pthread.h>
#include <recastnavigation/DetourAlloc.h>
#include <sched.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/navigation/backend/tile_baker.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Detour has 22 bits to number a tile and a polygon in it.
constexpr int kMostTiles = 1 << 14;
constexpr int kMostPolygonsInTile = 1 << 8;

/// The query finds no paths, so it needs hardly any nodes.
constexpr int kQueryNodes = 64;
constexpr float kFirstSearchReach = 2.0f;
/// Detour visits every tile of a search box, present or not.
constexpr float kWidestSearchReach = 4000.0f;

glm::ivec2 TileAt(glm::vec3 position) {
    const glm::vec3 inTiles = (position - kNavGridOrigin) / kNavTileSize;
    return {FloorToInt(inTiles.x), FloorToInt(inTiles.z)};
}

}  // namespace

NavMesh::NavMesh(std::span<const NavSurface* const> surfaces, NavigationTimes& times) : times(times) {
    for (const NavSurface* surface : surfaces) {
        for (NavSurface::Triangle triangle : surface->Triangles()) {
            for (glm::vec3& corner : triangle.corners) corner = surface->GetTransform().PointToWorld(corner);
            SortIntoTiles(triangle);
        }
    }
    const dtNavMeshParams params{
        .orig = {kNavGridOrigin, 0.0f, kNavGridOrigin},
        .tileWidth = kNavTileSize,
        .tileHeight = kNavTileSize,
        .maxTiles = Clamp(static_cast<int>(unbaked.size()), 1, kMostTiles),
        .maxPolys = kMostPolygonsInTile,
    };
    tiles.init(&params);
    query.init(&tiles, kQueryNodes);
    if (!pendingTiles.empty()) baker = std::jthread([this](const std::stop_token& stop) { BakeAhead(stop); });
}

NavMesh::~NavMesh() {
    if (baker.joinable()) {
        baker.request_stop();
        baker.join();
    }
    for (const auto& [key, tile] : unbaked) {
        if (tile->baked) dtFree(tile->result.data);
    }
}

bool NavMesh::PendingTile::TryBake() {
    if (taken.exchange(true)) return false;
    result = BakeTile({key.first, key.second}, triangles);
    triangles.clear();
    triangles.shrink_to_fit();
    baked = true;
    baked.notify_all();
    return true;
}

void NavMesh::BakeAhead(const std::stop_token& stop) {
    // It takes only time that no other thread wants, so it never slows a frame down, even on one core. A
    // caller that needs a tile that it holds waits for at most that tile, and the wait frees a core for it.
    const sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
    for (const auto& tile : pendingTiles) {
        if (stop.stop_requested()) return;
        tile->TryBake();
    }
}

std::optional<NavPoint> NavMesh::Nearest(glm::vec3 position, float tolerance, int areaMask) {
    if (!bounds || !IsFinite(position) || !(tolerance >= 0.0f)) return std::nullopt;
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));

    // The search widens step by step, so that a large tolerance bakes and visits only what it must.
    const float gap = glm::distance(position, glm::clamp(position, bounds->min, bounds->max));
    if (gap > kWidestSearchReach) return std::nullopt;
    const float widestReach = std::min({tolerance, gap + glm::length(bounds->Size()), kWidestSearchReach});
    for (float beyondGap = kFirstSearchReach;; beyondGap *= 2.0f) {
        const float reach = std::min(gap + beyondGap, widestReach);
        auto point = NearestInBox(position, reach, filter);
        if (point && glm::distance(point->position, position) <= reach) return point;
        if (reach >= widestReach) return std::nullopt;
    }
}

std::optional<NavPoint> NavMesh::NearestInBox(glm::vec3 centre, float reach, const dtQueryFilter& filter) {
    BakeAround(centre, reach);
    // A polygon is picked by the box of its corners, which rolling ground may leave.
    const glm::vec3 extents(reach, reach + kWalkerHeight, reach);
    NavPoint point;
    AddTimeOf(times.detour, [&] {
        query.findNearestPoly(&centre.x, &extents.x, &filter, &point.polygon, &point.position.x);
    });
    return point.polygon != 0 ? std::optional(point) : std::nullopt;
}

void NavMesh::BakeAround(glm::vec3 position, float reach) {
    if (unbaked.empty()) return;
    const glm::ivec2 low = TileAt(glm::max(position - reach, bounds->min));
    const glm::ivec2 high = TileAt(glm::min(position + reach, bounds->max));
    for (int x = low.x; x <= high.x; ++x) {
        for (int z = low.y; z <= high.y; ++z) Bake({x, z});
    }
}

bool NavMesh::BakeAll() {
    const bool wasUnfinished = !unbaked.empty();
    while (!unbaked.empty()) Bake(unbaked.begin()->first);
    return wasUnfinished;
}

void NavMesh::SortIntoTiles(const NavSurface::Triangle& triangle) {
    if (!std::ranges::all_of(triangle.corners, [](glm::vec3 corner) { return IsFinite(corner); })) return;
    Bounds box{triangle.corners[0], triangle.corners[0]};
    if (!bounds) bounds = box;
    for (const glm::vec3& corner : triangle.corners) {
        box.Include(corner);
        bounds->Include(corner);
    }
    const glm::ivec2 low = TileAt(box.min - kNavTileBorder);
    const glm::ivec2 high = TileAt(box.max + kNavTileBorder);
    for (int x = low.x; x <= high.x; ++x) {
        for (int z = low.y; z <= high.y; ++z) {
            PendingTile*& pending = unbaked[{x, z}];
            if (!pending) {
                pending = pendingTiles.emplace_back(std::make_unique<PendingTile>()).get();
                pending->key = {x, z};
            }
            pending->triangles.push_back(triangle);
        }
    }
}

void NavMesh::Bake(TileKey tile) {
    const auto entry = unbaked.extract(tile);
    if (!entry) return;
    PendingTile& pending = *entry.mapped();
    AddTimeOf(times.baking, [&] {
        if (!pending.TryBake()) pending.baked.wait(false);
        AddTile(tile, pending.result);
    });
}

void NavMesh::AddTile(TileKey tile, BakedTile baked) {
    if (!baked.data) return;
    const bool fits = reinterpret_cast<const dtMeshHeader*>(baked.data)->polyCount <= kMostPolygonsInTile;
    if (fits && dtStatusSucceed(tiles.addTile(baked.data, baked.size, DT_TILE_FREE_DATA, 0, nullptr))) return;
    dtFree(baked.data);
    log::Error("The navigation mesh is too large or too intricate at x {}, z {}", tile.first * kNavTileSize,
               tile.second * kNavTileSize);
}

}  // namespace engine
