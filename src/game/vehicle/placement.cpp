/*
 * Works out from the grid where parts may go and how they sit there. For blocks, GetEdgeCells
 * finds the empty cells that border the connected ones, and ForBlock filters these and turns them
 * into locations. Wheels and the saw share one side test, melee weapons go to the column fronts,
 * and projectile weapons go on bodies with a free top. Nothing here changes the grid, so a result
 * holds only until the next edit.
 */
#include "game/vehicle/placement.h"

#include <algorithm>
#include <optional>

#include "foundation/helpers/grid_cells.h"
#include "game/vehicle/part.h"

namespace placement {
namespace {

using BasicExtensions::AddX;
using BasicExtensions::Back;
using BasicExtensions::Front;

constexpr glm::vec3 kWheelOffset{0.8f, -0.5f, 0.0f};  ///< From its cell, on the right side.

int SideLength(const Grid& cells, glm::ivec2 cell, int side) {
    return side < 0 ? LeftWheelLength(cells, cell) : RightWheelLength(cells, cell);
}

/// Whether a glider and a long body would lie side by side. It goes by IDs alone, a cockpit's included.
bool ClashesWithNeighbour(const Grid& cells, const Part& block, glm::ivec2 cell) {
    // A glider (ID 4) is refused beside IDs 3 and up, which takes in the LongChassis, another
    // glider and the last three cockpits. Another long block is refused only beside ID 4.
    return std::ranges::any_of(Directions::x2Sides, [&](glm::ivec2 offset) {
        const auto neighbour = cells.Get(cell + offset).block;
        if (!neighbour) return false;
        return block.ID == part_id::kGlider ? neighbour->ID >= part_id::kLongChassis
                                            : neighbour->ID == part_id::kGlider;
    });
}

/// The vehicle as it would be without the block that is being placed.
struct Site {
    Site(const Grid& cells, const Part& block, const CellSet& connected, const CellSet& edges)
        : cells(cells), own(OwnCells(block)), connected(connected), edges(edges) {}

    // The block's own cells count as free, so it can be put down overlapping the place it came
    // from.
    bool IsFree(glm::ivec2 cell) const { return !cells.Contains(cell) || own.Contains(cell); }

    /// The location from which a 2-long block would cover this edge cell.
    std::optional<glm::ivec2> LongBlockOver(glm::ivec2 edge) const {
        // A long block covers its location and the cell behind. With two edges in a row the rear
        // one gives no location, because the front one already yields the pair. A lone edge pairs
        // with the free cell ahead, or with the one behind if the body is ahead: with (0,-2)
        // connected, edge (0,-3) gives (0,-3) and fills (0,-4) too.
        const glm::ivec2 ahead = Front(edge);
        if (edges.Contains(Back(edge))) return edge;
        if (edges.Contains(ahead) || OccupiedCell(cells, ahead)) return std::nullopt;
        if (!connected.Contains(ahead)) return IsFree(ahead) ? std::optional(ahead) : std::nullopt;
        return IsFree(Back(edge)) ? std::optional(edge) : std::nullopt;
    }

    const Grid& cells;
    CellSet own;
    const CellSet& connected;
    const CellSet& edges;
};

bool FitsOnSide(const Grid& cells, SidePlace place, int length) {
    const auto [cell, side] = place;
    const auto crowds = [&](glm::ivec2 neighbour) {
        const int other = SideLength(cells, neighbour, place.side);
        // An empty side reads as -1 and passes both tests. A part of length 2 needs the rows ahead
        // and behind empty on its side, while one of length 1 only keeps clear of a neighbour of
        // length 2.
        return length == 2 ? other > 0 : other == 2;
    };
    const glm::ivec2 beside = AddX(cell, side);
    // The cell beside must hold no body, and no front weapon of the cell behind it may reach in.
    return !crowds(Front(cell)) && !crowds(Back(cell)) && !cells.Contains(beside) &&
           !HasFront(cells, Back(beside)) && !cells.Get(cell).OnSide(side);
}

std::vector<SidePlace> SidePlaces(const Grid& cells, int length) {
    std::vector<SidePlace> places;
    for (const auto& [location, cell] : cells) {
        for (const int side : {kLeftSide, kRightSide}) {
            if (FitsOnSide(cells, {location, side}, length)) places.push_back({location, side});
        }
    }
    return places;
}

}  // namespace

bool HasLeft(const Grid& cells, glm::ivec2 cell) {
    return bool(cells.Get(cell).left);
}

bool HasRight(const Grid& cells, glm::ivec2 cell) {
    return bool(cells.Get(cell).right);
}

bool HasFront(const Grid& cells, glm::ivec2 cell) {
    return bool(cells.Get(cell).front);
}

int LeftWheelLength(const Grid& cells, glm::ivec2 cell) {
    return HasLeft(cells, cell) ? cells.Get(cell).left->length : -1;
}

int RightWheelLength(const Grid& cells, glm::ivec2 cell) {
    return HasRight(cells, cell) ? cells.Get(cell).right->length : -1;
}

bool OccupiedCell(const Grid& cells, glm::ivec2 cell) {
    // A side part sticks out into the next cell, so the cell to the right is asked for its left
    // part and the cell to the left for its right one.
    return HasLeft(cells, BasicExtensions::Right(cell)) || HasRight(cells, BasicExtensions::Left(cell)) ||
           HasFront(cells, Back(cell));
}

CellSet OwnCells(const Part& block) {
    return block.assembled ? CellsOf(block, block.location) : CellSet();
}

CellSet GetEdgeCells(const Grid& cells, const CellSet& validCells, int level) {
    CellSet edges;
    if (level < kFreeBuildingLevel) {
        // Once the cell behind the cockpit is connected, the set stays empty and no block is
        // offered.
        if (!validCells.Contains(Back(kCockpitCell))) edges.Add(Back(kCockpitCell));
        return edges;
    }
    for (const glm::ivec2& cell : validCells) {
        for (const glm::ivec2& offset : Directions::x1) {
            const glm::ivec2 neighbour = cell + offset;
            if (!validCells.Contains(neighbour) && !OccupiedCell(cells, neighbour)) edges.Add(neighbour);
        }
    }
    return edges;
}

CellSet GetFrontCells(const Grid& cells) {
    CellSet fronts;
    for (int x = -kReach; x <= kReach; ++x) {
        // Walks back from row 4 to the first filled cell: a column whose foremost body is in row 1
        // passes 4, 3 and 2. An empty column stops at row -4, which is why the cell is tested
        // again before it is added.
        glm::ivec2 cell{x, kReach};
        while (cell.y > -kReach && !cells.Contains(cell)) cell = Back(cell);
        // A long block may stick out past the reach, and then fills the cell ahead.
        const bool clearAhead = !cells.Contains(Front(cell)) && !OccupiedCell(cells, Front(cell));
        if (cells.Contains(cell) && clearAhead) fronts.Add(cell);
    }
    return fronts;
}

CellSet ForBlock(const Grid& cells, const Part& block, const CellSet& connected, const CellSet& edges) {
    const Site site(cells, block, connected, edges);
    CellSet places;
    for (const glm::ivec2& edge : site.edges) {
        // Only the edge has to be within reach. A long block over edge (2,4) may get the location
        // (2,5).
        if (std::abs(edge.x) > kReach || std::abs(edge.y) > kReach) continue;
        if (block.length == 1) {
            if (block.ID != part_id::kBooster || !cells.Contains(Back(edge))) places.Add(edge);
        } else if (!ClashesWithNeighbour(cells, block, edge)) {
            if (const auto location = site.LongBlockOver(edge)) places.Add(*location);
        }
    }
    return places;
}

std::vector<SidePlace> ForWheel(const Grid& cells, const Part& wheel, int level) {
    std::vector<SidePlace> places = SidePlaces(cells, wheel.length);
    // The test is for equality, so higher levels offer row 0 again.
    if (level == kFreeBuildingLevel) std::erase_if(places, [](SidePlace p) { return p.location.y == 0; });
    return places;
}

std::vector<SidePlace> ForSaw(const Grid& cells) {
    return SidePlaces(cells, 1);
}

CellSet ForMeleeWeapon(const Grid& cells) {
    // A weapon that is there already occupies the cell ahead.
    return GetFrontCells(cells);
}

CellSet ForProjectileWeapon(const Grid& cells) {
    CellSet places;
    for (const auto& [location, cell] : cells) {
        if (cell.block && !cell.top) places.Add(location);
    }
    return places;
}

glm::quat Facing(int side) {
    return side < 0 ? engine::AngleAxis(180.0f, engine::kUp) : glm::quat();
}

Pose BlockPose(glm::ivec2 location) {
    return {.position = {location.x, 0.0f, location.y}};
}

Pose WheelPose(const Part& wheel, glm::ivec2 location, int side) {
    // The side, -1 or 1, mirrors the offset to x = -0.8 on the left. Treads keep one rotation on
    // both sides.
    return {BlockPose(location).position + kWheelOffset * glm::vec3(side, 1.0f, 1.0f),
            wheel.ID == part_id::kTreads ? glm::quat() : Facing(side)};
}

Pose SawPose(glm::ivec2 location, int side) {
    return {BlockPose(AddX(location, side)).position, Facing(side)};
}

Pose MeleeWeaponPose(glm::ivec2 location) {
    return BlockPose(Front(location));
}

Pose ProjectileWeaponPose(const Part& body) {
    // Taking the slot in the body's own space makes the result depend on its grid location, not on
    // where the body is at the moment.
    const glm::vec3 slot = body.GetTransform().PointToLocal(body.weaponSlot->Position());
    // The sign of the column gives the turn: -90 degrees at x = -2, none at 0, 90 at x = 3.
    return {BlockPose(body.location).position + slot,
            engine::AngleAxis(90.0f * float(glm::sign(body.location.x)), engine::kUp)};
}

}  // namespace placement
