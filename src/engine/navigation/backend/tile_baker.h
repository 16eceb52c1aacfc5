#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/navigation/nav_surface.h"

namespace engine {

inline constexpr float kNavCellSize = 0.25f;
inline constexpr int kCellsAcrossTile = 64;
inline constexpr float kNavTileSize = kNavCellSize * kCellsAcrossTile;
/// Where tile (0, 0) begins, in x and z. Detour's agents stall on a route that runs exactly along the seam
/// between two tiles, so the seams keep off the round numbers at which scenes put things.
inline constexpr float kNavGridOrigin = 0.013f;

inline constexpr float kWalkerRadius = 0.5f;
inline constexpr float kWalkerHeight = 2.0f;

/// How far beyond its edges the geometry has a bearing on a tile.
inline constexpr float kNavTileBorder = kWalkerRadius + 3 * kNavCellSize;

/// A tile in Detour's format. Its data comes from `dtAlloc`, and is null when nothing there is walkable.
struct BakedTile {
    unsigned char* data = nullptr;
    int size = 0;
};

/// Bakes a tile from the world-space triangles that touch it or its border. A polygon's flags are the bit of
/// its area.
BakedTile BakeTile(glm::ivec2 tile, std::span<const NavSurface::Triangle> triangles);

}  // namespace engine
