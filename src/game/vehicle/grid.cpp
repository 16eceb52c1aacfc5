/*
 * Stores the vehicle's plan as a short list of cells and works out which of them still reach the
 * cockpit. Lookups are linear searches, and Add refuses a taken location, so the first match is
 * the only one.
 */
#include "game/vehicle/grid.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/helpers/grid_cells.h"
#include "game/vehicle/weapon.h"

engine::Ref<Part>& Cell::SlotFor(const Part& part) {
    // The saw is a weapon too, so it must be caught here, before the weapon type picks top or
    // front.
    if (part.type == PartType::Wheel || part.Is(PartType::Weapon, part_id::kSaw)) return OnSide(part.side);
    if (part.type != PartType::Weapon) return block;
    return dynamic_cast<const Weapon&>(part).weaponType == WeaponType::Projectile ? top : front;
}

bool Grid::Contains(glm::ivec2 location) const {
    return std::ranges::find(entries, location, &Entry::first) != entries.end();
}

Cell& Grid::At(glm::ivec2 location) {
    const auto found = std::ranges::find(entries, location, &Entry::first);
    if (found == entries.end()) {
        throw std::out_of_range(fmt::format("The vehicle has no cell ({}, {})", location.x, location.y));
    }
    // The reference points into the vector, so adding or removing a cell can invalidate it.
    return found->second;
}

Cell Grid::Get(glm::ivec2 location) const {
    const auto found = std::ranges::find(entries, location, &Entry::first);
    return found == entries.end() ? Cell{} : found->second;
}

void Grid::Add(glm::ivec2 location, Cell cell) {
    if (Contains(location)) {
        throw std::logic_error(fmt::format("The cell ({}, {}) is taken", location.x, location.y));
    }
    entries.emplace_back(location, cell);
}

void Grid::Remove(glm::ivec2 location) {
    // Does nothing if there is no such cell.
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == location; });
}

CellSet::CellSet(std::initializer_list<glm::ivec2> initial) {
    for (const glm::ivec2& location : initial) Add(location);
}

bool CellSet::Contains(glm::ivec2 location) const {
    return std::ranges::find(locations, location) != locations.end();
}

void CellSet::Add(glm::ivec2 location) {
    if (!Contains(location)) locations.push_back(location);
}

CellSet CellsOf(const Part& body, glm::ivec2 location) {
    // A cockpit extends forward from its location and a block backward. At length 2, a cockpit at
    // (0, 0) fills (0, 0) and (0, 1); a block at (0, -1) fills (0, -1) and (0, -2).
    const int step = body.type == PartType::Cockpit ? 1 : -1;
    CellSet cells;
    for (int i = 0; i < body.length; ++i) cells.Add(BasicExtensions::AddY(location, i * step));
    return cells;
}

Validation::Connectivity Validation::ValidateParts(const Grid& cells, const CellSet& ignore) {
    Connectivity result{.connected = {kCockpitCell}};
    // The set grows as it is walked, and so serves as the queue.
    for (int i = 0; i < result.connected.Count(); ++i) {
        // Diagonal cells do not connect. Add drops repeats, so no cell is walked twice and the
        // loop ends. With cells (0, 0), (0, -1) and (0, -2) and the middle one ignored, (0, -2)
        // ends up disconnected.
        for (const glm::ivec2& offset : Directions::x1) {
            const glm::ivec2 neighbour = result.connected[i] + offset;
            if (cells.Contains(neighbour) && !ignore.Contains(neighbour)) result.connected.Add(neighbour);
        }
    }
    for (const auto& [location, cell] : cells) {
        if (!result.connected.Contains(location) && !ignore.Contains(location)) {
            result.disconnected.Add(location);
        }
    }
    return result;
}
