/*
 * Holds the vehicle under construction and passes each change to the handler that carries it out.
 * The first frame rebuilds the saved car, has the cells checked and settles the starting coins, in
 * that order. A drag asks for markers through ShowTarget, and AddToCar or ReturnToCar hands them
 * back to their pool. partCount and cockpitCapacity together decide whether markers are shown at
 * all.
 */
#include "game/garage/assemble_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/storage/preferences.h"
#include "foundation/progress/currency.h"
#include "foundation/progress/level_loader.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_handler.h"
#include "game/garage/build_panels.h"
#include "game/garage/cockpit_pane.h"
#include "game/garage/data_handler.h"
#include "game/garage/drag_handler.h"
#include "game/garage/pools.h"
#include "game/garage/saved_car_builder.h"
#include "game/garage/target_handler.h"
#include "game/shop/part_registry.h"

namespace {

constexpr int kStartingCoins = 500;

/// Whether this save has been played, and so was paid the starting coins: they are saved in the frame that
/// saves the first layout.
bool ShowsPlay() {
    // An item counts as touched once its stock differs from the one it began with, in either
    // direction.
    const auto isTouched = [](const auto& entry) {
        return std::ranges::any_of(
            entry.second, [](const auto& item) { return item->Inventory() != item->startInventory; });
    };
    return LevelLoader::CurrentLevel() > 1 || DataHandler::HasCellData() ||
           CockpitPane::UpgradeLevel() > CockpitPane::kFirstUpgradeLevel ||
           std::ranges::any_of(PartRegistry::Instance->allItemList, isTouched);
}

/// A balance that cannot be read is gone, but the starting coins are not paid twice for it.
void PayStartingCoins(bool played) {
    if (engine::Prefs().Has(Currency::BALANCE)) return;
    if (!played) {
        Currency::InitialBonus(kStartingCoins);
        return;
    }
    engine::log::Warning("The saved balance could not be read, and starts again from 0");
    Currency::Transaction(0);
}

}  // namespace

void AssembleManager::OnCreate() {
    if (Instance) {
        // Or it would build a second vehicle before the frame's end takes it away.
        SetEnabled(false);
        engine::Destroy(Owner());
    } else {
        Instance = this;
    }
    dragHandler = Owner().Get<DragHandler>();
    dataHandler = Owner().Get<DataHandler>();
    targetHandler = Owner().Get<TargetHandler>();
    savedCarBuilder = Owner().Get<SavedCarBuilder>();
    assembleHandler = Owner().Get<AssembleHandler>();
    disassembleHandler = Owner().Get<DisassembleHandler>();
}

void AssembleManager::OnFirstFrame() {
    // Asked before the rebuild and the payment, so that nothing they save can pass for earlier
    // play.
    const bool played = ShowsPlay();
    savedCarBuilder->BuildCar();
    targetHandler->CheckCells();
    PayStartingCoins(played);
    StartRoutine(NoteWhenReady());
}

engine::Routine AssembleManager::NoteWhenReady() {
    co_await engine::EndOfFrame();
    engine::NoteStartupMilestone("The build screen was ready");
}

void AssembleManager::SetPartCount(int count) {
    partCount = count;
    assembleCanvas->UpdateCounters(partCount, cockpitCapacity);
}

void AssembleManager::SetCockpitCapacity() {
    cockpitCapacity = cockpit->capacity;
    assembleCanvas->UpdateCounters(partCount, cockpitCapacity);
}

// Side and location must be on the part before Assemble enters it in the grid. The markers go
// last, because the target is one of them.
void AssembleManager::AddToCar(Part& part, const Target& target) {
    part.side = target.side;
    part.location = target.location;
    assembleHandler->Assemble(part);
    HideTarget(part);
}

void AssembleManager::ReturnToCar(Part& part) {
    assembleHandler->Return(part);
    HideTarget(part);
}

void AssembleManager::Remove(Part& part) {
    disassembleHandler->Remove(part);
}

void AssembleManager::ValidateCell(const Part& part) {
    disassembleHandler->ValidateCell(part);
}

// The count must be below the capacity: with room for 10, a count of 9 shows markers and 10
// flashes the counter. A fitted part that has only been lifted is still counted.
void AssembleManager::ShowTarget(Part& part) {
    if (partCount < cockpitCapacity) {
        targetHandler->ShowTarget(part);
    } else {
        assembleCanvas->blockCounter->Scream();
    }
}

// Markers are released under the part's type and ID, so pass the part they were shown for. A
// second call finds the list empty and does nothing.
void AssembleManager::HideTarget(const Part& part) {
    for (const auto& target : targets) Pools::Release(part.type, part.ID, *target);
    targets.clear();
}
