#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "game/vehicle/grid.h"

/// Where parts may be fitted, and how they then sit. These are rules over the grid alone. A wheel or weapon
/// that is being moved must have been taken out of its slot.
namespace placement {

inline constexpr int kReach = 4;  ///< Cells from the cockpit, either way, within which blocks are offered.
/// Below this level the only place for a block is behind the cockpit. On it, no wheel is offered row 0.
inline constexpr int kFreeBuildingLevel = 4;

struct SidePlace {
    glm::ivec2 location;
    int side = 0;

    bool operator==(const SidePlace&) const = default;
};

bool HasLeft(const Grid& cells, glm::ivec2 cell);
bool HasRight(const Grid& cells, glm::ivec2 cell);
bool HasFront(const Grid& cells, glm::ivec2 cell);
/// The length of what is on that side of the cell, or -1.
int LeftWheelLength(const Grid& cells, glm::ivec2 cell);
int RightWheelLength(const Grid& cells, glm::ivec2 cell);
/// Whether something fitted to a neighbour reaches into the cell.
bool OccupiedCell(const Grid& cells, glm::ivec2 cell);

/// The cells that a fitted block fills; none for a new one.
CellSet OwnCells(const Part& block);
/// The cells into which the body can grow from those that are connected.
CellSet GetEdgeCells(const Grid& cells, const CellSet& validCells, int level);
/// The foremost cell of each column, unless something reaches into the cell ahead of it.
CellSet GetFrontCells(const Grid& cells);

/// `connected` and `edges` are those of the vehicle without the block's own cells.
CellSet ForBlock(const Grid& cells, const Part& block, const CellSet& connected, const CellSet& edges);
std::vector<SidePlace> ForWheel(const Grid& cells, const Part& wheel, int level);
std::vector<SidePlace> ForSaw(const Grid& cells);
CellSet ForMeleeWeapon(const Grid& cells);
CellSet ForProjectileWeapon(const Grid& cells);

/// In the vehicle's space.
struct Pose {
    glm::vec3 position;
    glm::quat rotation;
};

/// Turns what is modelled for the right side to face this one.
glm::quat Facing(int side);

Pose BlockPose(glm::ivec2 location);
Pose WheelPose(const Part& wheel, glm::ivec2 location, int side);
Pose SawPose(glm::ivec2 location, int side);
Pose MeleeWeaponPose(glm::ivec2 location);
/// On top of this cockpit or block, pointing away from the middle column.
Pose ProjectileWeaponPose(const Part& body);

}  // namespace placement
