#pragma once

#include "game/vehicle/block.h"
#include "game/vehicle/cockpit.h"
#include "game/vehicle/grid.h"
#include "game/vehicle/weapon.h"
#include "game/vehicle/wheel.h"

/// The vehicle's model: its grid and the parts fitted to it. The build screen edits it, and the race reads
/// it.
class Vehicle : public engine::Component {
public:
    Grid cells;
    CellSet validCells;  ///< Connected to the cockpit at the last validation.
    CellSet invalidCells;
    engine::Ref<Cockpit> cockpit;
    engine::Refs<Block> blocks;  ///< In the order of fitting, like the wheels and weapons.
    engine::Refs<Wheel> wheels;
    engine::Refs<Weapon> weapons;

    /// The cockpit and blocks count their length, all else 1.
    int PartCount() const { return partCount; }
    /// Goes by ID alone, so the cockpit that shares the glider's counts as one.
    int GliderCount() const;
    int BoatWheelCount() const;
    /// Fills `validCells` and `invalidCells`.
    void Validate(const CellSet& ignore = {});

    /// Takes the part off the grid. What is still fitted to a block's cells goes back to the inventory.
    virtual void Remove(Part& part) = 0;

protected:
    int partCount = 0;
};
