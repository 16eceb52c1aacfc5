/*
 * Decides when a wrecked block drops off the vehicle. A block at zero health falls at once if
 * every block hanging on it is wrecked too, and otherwise waits in the car controller's list. Each
 * fall caused by a fresh wreck gives the waiting blocks another try, as the healthy block that
 * held them up may be gone.
 */
#include "game/vehicle/block.h"

#include "game/race/car_controller.h"
#include "game/vehicle/vehicle.h"

namespace {

constexpr float kRecentringSeconds = 1.0f;

/// The blocks that only this one connects to the cockpit.
engine::Refs<Block> BlocksHangingOn(const Block& block) {
    const Grid& cells = block.vehicle->cells;
    engine::Refs<Block> hanging;
    const Validation::Connectivity without = Validation::ValidateParts(cells, CellsOf(block, block.location));
    // The extra cell of a long block holds no block ref, so such a block is listed once.
    for (const glm::ivec2& location : without.disconnected) {
        if (const auto other = cells.Get(location).block.As<Block>()) hanging.push_back(other);
    }
    return hanging;
}

}  // namespace

void Block::OnHealthIsZero() {
    OnPartCriticalDamage(/*flushOldCriticalParts=*/true);
    ShowDeathEffect();
}

void Block::OnPartCriticalDamage(bool flushOldCriticalParts) {
    if (isKnockedOff) return;
    isCritical = true;
    const engine::Refs<Block> hanging = BlocksHangingOn(*this);
    // Also true when nothing hangs on this block, which then falls straight away.
    if (!std::ranges::all_of(hanging, [](const auto& block) { return block->isCritical; })) {
        carController->AddPartAsCriticallyDamaged(this);
        return;
    }
    Fall();
    for (const auto& block : hanging) block->Fall();
    if (flushOldCriticalParts) RetryWaitingBlocks();
    carController->RecalculatePivot(kRecentringSeconds);
}

void Block::Fall() {
    carController->RemovePartFromCriticallyDamaged(this);
    for (const glm::ivec2& filled : CellsOf(*this, location)) {
        // A copy, so the loop does not depend on what happens to the grid as parts come off.
        const Cell cell = vehicle->cells.Get(filled);
        for (const auto& fitted : {cell.top, cell.front, cell.left, cell.right}) {
            if (fitted && !fitted->isKnockedOff) fitted->KnockOffPArt();
        }
    }
    KnockOffPArt();
}

void Block::RetryWaitingBlocks() {
    const engine::Refs<Part>& waiting = carController->criticallyDamagedParts;
    for (std::size_t index = waiting.size(); index-- > 0;) {
        // One try can bring down several waiting blocks and shorten the list. If two wait and the
        // try at index 1 drops both, the size is 0 and index 0 is skipped. Passing false keeps a
        // try from starting another walk inside this one.
        if (index < waiting.size())
            waiting[index].As<Block>()->OnPartCriticalDamage(/*flushOldCriticalParts=*/false);
    }
}
