/*
 * Scripts four lessons on the build screen through the hooks of `TutorialHandler`. `LockControls`
 * narrows what the player can do, `Begin` shows the first hint for the state the vehicle is in,
 * and `Advance`, repeated while no part is in the hand, compares vehicle, inventory and wallet
 * with the goal. The first three lessons end by pointing at the start button, and the last by
 * releasing the controls.
 */
#include "game/tutorials/first_lessons.h"

#include "engine/ui/controls.h"
#include "foundation/progress/currency.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/drag_handler.h"
#include "game/garage/slot.h"
#include "game/garage/tabs.h"

namespace {

constexpr glm::ivec2 kBehindCockpit{0, -1};
constexpr float kUpgradeHintDelay = 0.1f;

}  // namespace

void Tutorial_Level1::LockControls() {
    ConfineTo(PartType::Wheel);
    am->dragHandler->enableDisassemble = false;
    Tab::Tabs::SlotOf(PartType::Wheel, 0).purchaseButton->SetEnabled(false);
}

void Tutorial_Level1::Begin() {
    if (std::ssize(am->wheels) < kWheelsToRace) Show_Drag(SlotPoint(0), Wheel_F1());
    Advance();
}

void Tutorial_Level1::Advance() {
    // With three wheels fitted and four needed, one is missing, and `Supply` allows a purchase
    // only if none is in the inventory.
    const int missing = kWheelsToRace - static_cast<int>(am->wheels.size());
    if (!Supply(Tab::Tabs::SlotOf(PartType::Wheel, 0), missing)) return;
    if (missing > 0) {
        RequireRoom();
        return;
    }
    Hide_Drag();
    Show_ClickStart();
}

void Tutorial_Level2::LockControls() {
    ConfineTo(PartType::Wheel);
    am->dragHandler->enableDisassemble = false;
    LockTabs({PartType::Wheel});
    // Stays off during the lesson, since `Advance` passes only the gun's slot to `Supply`.
    Tab::Tabs::SlotOf(PartType::Wheel, 0).purchaseButton->SetEnabled(false);
}

void Tutorial_Level2::Begin() {
    // The player may return with the gun already fitted, or bought but not fitted, so the lesson
    // picks up at that step.
    if (!am->weapons.empty()) {
        Advance();
    } else if (Tab::Tabs::SlotOf(PartType::Weapon, 0).InventoryCount() > 0) {
        ShowFitting();
    } else {
        Show_Tap(kWeaponTabPosition);
    }
}

void Tutorial_Level2::Advance() {
    Slot& gun = Tab::Tabs::SlotOf(PartType::Weapon, 0);
    const bool fitted = !am->weapons.empty();
    // Room matters only while the gun is still to be fitted; with it on, a full vehicle is fine.
    if (!Supply(gun, fitted ? 0 : 1) || !(fitted || RequireRoom())) return;

    if (fitted) {
        // Both hints go first, because `Show_ClickStart` uses the same tap object and would be
        // hidden again.
        Hide_Tap();
        Hide_Drag();
        Show_ClickStart();
    } else if (tapActive && gun.InventoryCount() > 0) {
        // Clearing `tapActive` keeps this branch from restarting the drag hint every frame.
        Hide_Tap();
        ShowFitting();
    } else if (tapActive && stepCount == 1 && tabs->selectedIndex == static_cast<int>(PartType::Weapon)) {
        // The hint on the tab was step 1 and the next one makes it 2, so this move to the purchase
        // button happens once.
        Hide_Tap();
        Show_Tap(PurchasePosition_1);
    }
}

void Tutorial_Level2::ShowFitting() {
    tabs->Select(static_cast<int>(PartType::Weapon));
    Show_Drag(SlotPoint(0), ScreenPointOf(am->cockpit->weaponSlot->Position()));
}

void Tutorial_Level3::LockControls() {
    ConfineTo(PartType::Block);
    am->dragHandler->enableDisassemble = false;
    LockTabs({PartType::Wheel, PartType::Weapon});
}

void Tutorial_Level3::Begin() {
    if (am->cells.Contains(kBehindCockpit)) {
        Advance();
    } else if (Tab::Tabs::SlotOf(PartType::Block, 0).InventoryCount() > 0) {
        ShowFitting();
    } else {
        Show_Tap(PurchasePosition_1);
    }
}

void Tutorial_Level3::Advance() {
    Slot& crate = Tab::Tabs::SlotOf(PartType::Block, 0);
    const bool fitted = am->cells.Contains(kBehindCockpit);
    if (!Supply(crate, fitted ? 0 : 1) || !(fitted || RequireRoom())) return;

    if (fitted) {
        Hide_Tap();
        Hide_Drag();
        Show_ClickStart();
    } else if (tapActive && crate.InventoryCount() > 0) {
        Hide_Tap();
        ShowFitting();
    }
}

void Tutorial_Level3::ShowFitting() {
    // One unit back from the body, to match the cell in `kBehindCockpit`.
    Show_Drag(SlotPoint(0), VehiclePoint(-engine::kForward));
}

void Tutorial_Level7::Begin() {
    const int price = PartRegistry::Instance->allItemList.at(PartType::Cockpit).at(1)->price;
    // Already upgraded, or too few coins. Nothing has been locked yet, so switching the object off
    // is enough.
    if (am->cockpit->ID > 0 || Currency::Balance() < price) {
        Owner().SetActive(false);
        return;
    }
    am->assembleCanvas->DisableStartButton();
    tabs->Select(static_cast<int>(PartType::Cockpit));
    LockTabs({PartType::Block, PartType::Wheel, PartType::Weapon});
    StartRoutine(PointAtUpgrade());
}

void Tutorial_Level7::Advance() {
    // Any cockpit beyond the first counts as the upgrade, and ending the lesson unlocks the tabs
    // and the start button.
    if (am->cockpit->ID > 0) EndLesson();
}

engine::Routine Tutorial_Level7::PointAtUpgrade() {
    co_await engine::Seconds(kUpgradeHintDelay);
    Show_Tap(kUpgradeButtonPosition);
}
