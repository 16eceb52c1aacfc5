/*
 * Counts the parts with special rules and splits the cells by their connection to the cockpit.
 * Counts are fresh on each call, but the cell sets stay as Validate last left them.
 */
#include "game/vehicle/vehicle.h"

#include <algorithm>

int Vehicle::GliderCount() const {
    return static_cast<int>(std::ranges::count_if(cells, [](const Grid::Entry& entry) {
        return entry.second.block && entry.second.block->ID == part_id::kGlider;
    }));
}

int Vehicle::BoatWheelCount() const {
    return static_cast<int>(
        std::ranges::count_if(wheels, [](const auto& wheel) { return wheel->ID == part_id::kBoatWheel; }));
}

void Vehicle::Validate(const CellSet& ignore) {
    Validation::Connectivity result = Validation::ValidateParts(cells, ignore);
    validCells = std::move(result.connected);
    invalidCells = std::move(result.disconnected);
}
