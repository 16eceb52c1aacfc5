/*
 * Turns the triangles around one tile into a Detour navigation tile by running Recast's stages in
 * order. The triangles are rasterized into columns of cells, which are thinned to where a walker
 * fits, then outlined, cut into polygons with sampled heights, and packed for Detour. The stages
 * hand their results on through objects that the bake owns and frees on return. The first stage
 * that fails, or a tile without walkable ground, ends the bake with an empty `BakedTile`.
 */
#include "engine/navigation/backend/tile_baker.h"

#include <memory>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/maths.h"

namespace engine {
namespace {

using Triangles = std::span<const NavSurface::Triangle>;

constexpr float kCellHeight = 0.02f;
constexpr float kStepHeight = 0.5f;
constexpr float kSteepestSlope = 45.0f;

// The same measures in cells, which is how Recast takes them.
constexpr int kBorderCells = static_cast<int>(kNavTileBorder / kNavCellSize);
// With cells 0.25 wide and 0.02 high, the walker is 2 cells in radius and 100 high, and climbs 25.
constexpr int kRadiusCells = static_cast<int>(kWalkerRadius / kNavCellSize);
constexpr int kHeightCells = static_cast<int>(kWalkerHeight / kCellHeight);
constexpr int kStepCells = static_cast<int>(kStepHeight / kCellHeight);
// This is an area: 16 cells of 0.25 by 0.25 make one square unit. Recast drops smaller regions
// unless they touch the border, where they may go on in the next tile.
constexpr int kSmallestIslandCells = 16;
constexpr float kOutlineErrorCells = 1.3f;

/// The ground's height is sampled this far apart, and followed to within this error.
constexpr float kHeightSampleSpacing = 2.0f;
constexpr float kHeightError = 0.05f;

/// Recast rounds the ground up by about a cell and then puts its height samples one cell above that.
constexpr float kRoundingLift = 2 * kCellHeight;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Needs at least one triangle, as its first corner starts the box. Only the height follows the
// triangles. Along x, tile 0 runs from 0.013 - 1.25 = -1.237 to 0.013 + 16 + 1.25 = 17.263, which
// is 18.5 units, or the 74 cells that the heightfield is wide.
Bounds BoundsOf(glm::ivec2 tile, Triangles triangles) {
    Bounds ground{triangles[0].corners[0], triangles[0].corners[0]};
    for (const auto& triangle : triangles) {
        for (const glm::vec3& corner : triangle.corners) ground.Include(corner);
    }
    const glm::vec2 low = kNavGridOrigin + glm::vec2(tile) * kNavTileSize - kNavTileBorder;
    const glm::vec2 high = kNavGridOrigin + glm::vec2(tile + 1) * kNavTileSize + kNavTileBorder;
    return {{low.x, ground.min.y - kStepHeight, low.y}, {high.x, ground.max.y + kWalkerHeight, high.y}};
}

/// Recast keeps 0 for what cannot be walked on, so its areas are ours plus one.
unsigned char RecastAreaOf(const NavSurface::Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    const glm::vec3 normal = Normalized(glm::cross(b - a, c - a));
    // The winding sets the side to which the normal points, so a face that looks down has a
    // negative y and fails the test as a steep one does.
    return normal.y > std::cos(glm::radians(kSteepestSlope)) ? triangle.area + 1 : RC_NULL_AREA;
}

bool FindWalkableCells(rcContext& context, const Bounds& bounds, Triangles triangles,
                       rcCompactHeightfield& cells) {
    constexpr int kWidth = kCellsAcrossTile + 2 * kBorderCells;
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, kWidth, kWidth, &bounds.min.x, &bounds.max.x, kNavCellSize,
                             kCellHeight)) {
        return false;
    }
    // Triangles too steep to walk on go in as well, because their cells must still block the way
    // and limit the headroom.
    for (const auto& triangle : triangles) {
        const auto& [a, b, c] = triangle.corners;
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RecastAreaOf(triangle), *solid, kStepCells);
    }
    // This makes a low obstacle walkable when the ground beneath it is within a step. It has to
    // come before the headroom filter, or it could give back spans that the filter had just ruled
    // out.
    rcFilterLowHangingWalkableObstacles(&context, kStepCells, *solid);
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *solid);
    // Erosion also eats 2 cells inwards from the rim of the field. The border of 5 cells absorbs
    // that, so ground that crosses a seam stays whole on both sides.
    return rcBuildCompactHeightfield(&context, kHeightCells, kStepCells, *solid, cells) &&
           rcErodeWalkableArea(&context, kRadiusCells, cells);
}

bool MakePolygons(rcContext& context, rcCompactHeightfield& cells, rcPolyMesh& polygons,
                  rcPolyMeshDetail& heights) {
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    // The border cells get no polygons, so the mesh ends at the tile's own edge. Having no
    // outlines counts as a failure here, which is how an empty tile ends up without data.
    return rcBuildLayerRegions(&context, cells, kBorderCells, kSmallestIslandCells) &&
           rcBuildContours(&context, cells, kOutlineErrorCells, /*maxEdgeLen=*/0, *outlines) &&
           outlines->nconts > 0 && rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons) &&
           rcBuildPolyMeshDetail(&context, polygons, cells, kHeightSampleSpacing, kHeightError, heights);
}

BakedTile Pack(glm::ivec2 tile, rcPolyMesh& polygons, rcPolyMeshDetail& heights) {
    // Undoes the plus one of `RecastAreaOf`: area 3 is stored as 4 and gets flag 1 << 3 = 8. Area
    // 15 takes the highest of the 16 bits.
    for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = 1 << (polygons.areas[i] - 1);
    for (int i = 0; i < heights.nverts; ++i) heights.verts[3 * i + 1] -= kRoundingLift;

    // Polygon corners are whole cells above `bmin`, so lowering it by one cell takes back the
    // rounding for them. The detail heights are absolute and were lowered above.
    dtNavMeshCreateParams params{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = heights.meshes,
        .detailVerts = heights.verts,
        .detailVertsCount = heights.nverts,
        .detailTris = heights.tris,
        .detailTriCount = heights.ntris,
        .tileX = tile.x,
        .tileY = tile.y,
        .bmin = {polygons.bmin[0], polygons.bmin[1] - kCellHeight, polygons.bmin[2]},
        .bmax = {polygons.bmax[0], polygons.bmax[1], polygons.bmax[2]},
        .walkableHeight = kWalkerHeight,
        .walkableRadius = kWalkerRadius,
        .walkableClimb = kStepHeight,
        .cs = kNavCellSize,
        .ch = kCellHeight,
    };
    BakedTile baked;
    return dtCreateNavMeshData(&params, &baked.data, &baked.size) ? baked : BakedTile{};
}

}  // namespace

BakedTile BakeTile(glm::ivec2 tile, Triangles triangles) {
    rcContext context(/*state=*/false);
    const Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    const bool isWalkable = FindWalkableCells(context, BoundsOf(tile, triangles), triangles, *cells) &&
                            MakePolygons(context, *cells, *polygons, *heights);
    return isWalkable ? Pack(tile, *polygons, *heights) : BakedTile{};
}

}  // namespace engine
