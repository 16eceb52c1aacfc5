/*
 * Runs one of two wheel lessons, chosen in Begin: moving the middle-row wheels to the rear row, or
 * swapping the front wheels for medium ones. Both normally handle the right side, have the base
 * turned round, then handle the left. Advance compares the vehicle's cells with the step in
 * stepCount and shows the next hint when the player has done what was asked. The hints themselves
 * move stepCount on, which is why Enter sets it one short of the wanted step.
 */
#include "game/tutorials/wheel_lesson.h"

#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "foundation/helpers/string_extender.h"
#include "foundation/scheduling/centralizer.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_handler.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/base_rotator.h"
#include "game/garage/drag_handler.h"
#include "game/garage/slot.h"
#include "game/garage/tabs.h"

namespace {

constexpr int kFrontRow = 1;
constexpr int kMiddleRow = 0;
constexpr int kRearRow = -1;

constexpr float kHalfTurn = 180.0f;
constexpr float kTurnTolerance = 10.0f;
constexpr float kDeadEndDelay = 2.0f;

// Returns the ref by value, because Get hands back a temporary copy of the cell. Where the vehicle
// has no such cell, the copy is empty and so is the result.
engine::Ref<Part> WheelAt(int row, int side) {
    return AssembleManager::Instance->cells.Get({0, row}).OnSide(side);
}

bool HasMediumWheel(int side) {
    const auto wheel = WheelAt(kFrontRow, side);
    return wheel && wheel->Is(PartType::Wheel, part_id::kMediumWheel);
}

// Gives 0 to 2. An empty place counts the same as one with a basic wheel.
int MediumWheelsToFit() {
    return !HasMediumWheel(kLeftSide) + !HasMediumWheel(kRightSide);
}

/// Whether the vehicle has a cell in this row, with nothing built out on this side of it.
bool HasWheelPlace(int row, int side) {
    // With cells (0, 1) and (1, 1), row 1 has a wheel place on the left but none on the right.
    const auto& cells = AssembleManager::Instance->cells;
    return cells.Contains({0, row}) && !cells.Contains({side, row});
}

void SetLocked(engine::Ref<Part> part, bool locked) {
    if (part) part->locked = locked;
}

}  // namespace

void Tutorial_Level4::OnDeadEndReached() {
    // The exchange comes first, so the first call sets the flag whatever follows, and later calls
    // return here.
    if (std::exchange(deadEndReachedTriggered, true) || engine::Prefs().Has(kLearnedKey)) return;
    if (MediumWheelsToFit() == 0) {
        // The player has managed without the lesson.
        engine::Prefs().SetInt(kLearnedKey, 1);
        return;
    }
    BehaviourExtender::Add_DelayedAct(
        *this, [] { LevelManager::Instance->UI->ShowBackToShopPanel(); }, kDeadEndDelay);
}

void Tutorial_Level4::LockControls() {
    ConfineTo(PartType::Wheel);
    LockTabs({PartType::Block, PartType::Weapon});
    for (const int id : {part_id::kBasicWheel, part_id::kMediumWheel}) {
        Slot& slot = Tab::Tabs::SlotOf(PartType::Wheel, id);
        // Both slots start closed. ShowReplacement opens the medium one again, and Supply handles
        // its purchase button.
        slot.interactable = false;
        slot.purchaseButton->SetEnabled(false);
    }
}

void Tutorial_Level4::Begin() {
    // Fitted parts are locked and spare ones are not, so a step has to unlock the wheel it wants
    // moved. This cannot be done in LockControls, which may run before the vehicle is rebuilt.
    for (const auto& part : engine::FindAll<Part>()) part->locked = part->assembled;
    replacing = engine::Prefs().Has(DragHandler::kInventoryReturnKey);
    replacing ? BeginReplacing() : BeginMoving();
}

void Tutorial_Level4::Advance() {
    replacing ? AdvanceReplacing() : AdvanceMoving();
}

void Tutorial_Level4::BeginMoving() {
    // The left side comes last, so a left wheel in the rear row means that the moving is done.
    if (WheelAt(kRearRow, kLeftSide)) {
        Show_ClickStart();
    } else if (WheelAt(kRearRow, kRightSide)) {
        Enter(kTurnToMove);
        Show_Rotate();
    } else {
        ShowMove(kRightSide);
    }
}

void Tutorial_Level4::AdvanceMoving() {
    if (rotateActive) {
        if (FinishTurn()) ShowMove(kLeftSide);
        return;
    }
    const int side = stepCount == kMoveRight ? kRightSide : kLeftSide;
    // The wheel has not left its old place, so the current hint stays.
    if (WheelAt(kMiddleRow, side)) return;

    HideHints();
    const auto moved = WheelAt(kRearRow, side);
    SetLocked(moved, true);
    // The wheel left the middle row but did not reach the rear one, so the remaining hints would
    // not fit the vehicle.
    if (!moved) {
        EndLesson();
    } else if (side == kRightSide && !WheelAt(kRearRow, kLeftSide)) {
        Show_Rotate();
    } else {
        Show_ClickStart();
    }
}

void Tutorial_Level4::ShowMove(int side) {
    const auto wheel = WheelAt(kMiddleRow, side);
    if (!wheel || !HasWheelPlace(kRearRow, side)) {
        EndLesson();
        return;
    }
    if (!RequireRoom()) return;
    wheel->locked = false;

    // For the left side the base has been turned round, and the rear lies along +z.
    const glm::vec3 middle = am->carBody->Position() + glm::vec3(0.8f, -0.5f, 0.0f);
    rings.at(0)->SetPosition(middle);
    // Side 1 puts the second ring one unit toward -z, and side -1 one unit toward +z.
    rings.at(1)->SetPosition(middle - engine::kForward * static_cast<float>(side));
    for (const auto& ring : rings) ring->Owner().SetActive(true);
    Show_Drag(Wheel_00(), side == kRightSide ? Wheel_B1() : Wheel_F1(), /*curve=*/true);
}

void Tutorial_Level4::BeginReplacing() {
    am->dragHandler->enableInventoryReturn = true;
    if (MediumWheelsToFit() == 0) {
        FinishReplacing();
    } else if (HasMediumWheel(kRightSide)) {
        // Just the left wheel remains, so the lesson joins in at the turn.
        Enter(kTurnToReplace);
        Show_Rotate();
    } else {
        ShowReplacement(kRightSide);
    }
}

void Tutorial_Level4::AdvanceReplacing() {
    Slot& slot = Tab::Tabs::SlotOf(PartType::Wheel, part_id::kMediumWheel);
    const int needed = MediumWheelsToFit();
    // Checked in every frame, so that the purchase button follows the count. On false the lesson
    // has already ended, and no further hint may be shown.
    if (!Supply(slot, needed)) return;

    // Steps 5 to 7 deal with the right side, 8 to 10 with the left.
    const int side = stepCount < kTurnToReplace ? kRightSide : kLeftSide;
    const auto wheel = WheelAt(kFrontRow, side);
    switch (stepCount) {
        case kReturnRight:
        case kReturnLeft:
            // Waits while the old wheel is still on the vehicle. Once it is off, ShowReplacement
            // looks at the place again and picks buying or fitting.
            if (ReplacedWheel(side) && ReplacedWheel(side)->assembled) break;
            ReplacedWheel(side) = {};
            ShowReplacement(side);
            break;
        case kTurnToReplace:
            if (FinishTurn()) ShowReplacement(kLeftSide);
            break;
        case kBuy:
            if (slot.InventoryCount() >= needed) ShowReplacement(kRightSide);
            break;
        default:
            if (!HasMediumWheel(side)) break;
            wheel->locked = true;
            HideHints();
            // After the right wheel, one is normally still needed, and the turn hint moves the
            // count from 7 to 8. If the left was medium already, none is needed and the turn is
            // skipped.
            needed > 0 ? Show_Rotate() : FinishReplacing();
    }
}

void Tutorial_Level4::ShowReplacement(int side) {
    Slot& slot = Tab::Tabs::SlotOf(PartType::Wheel, part_id::kMediumWheel);
    // Once the base is turned round, the front lies toward -z, so the left front wheel is seen
    // where a rear one was.
    const glm::vec2 place = side == kRightSide ? Wheel_F1() : Wheel_B1();
    HideHints();

    // An old wheel has to come off before anything else, since it fills the place of the new one.
    if (const auto old = WheelAt(kFrontRow, side)) {
        old->locked = false;
        ReplacedWheel(side) = old;
        Enter(side == kRightSide ? kReturnRight : kReturnLeft);
        Show_Drag(place, Inventory());
    } else if (!HasWheelPlace(kFrontRow, side)) {
        // Both wheels are bought in one step, before the right one is fitted: with two to fit and
        // one owned, 1 < 2 asks for another.
        EndLesson();
    } else if (side == kRightSide && slot.InventoryCount() < MediumWheelsToFit()) {
        Enter(kBuy);
        Show_Tap(PurchasePosition_2);
    } else if (RequireRoom()) {
        slot.interactable = true;
        Enter(side == kRightSide ? kFitRight : kFitLeft);
        Show_Drag(SlotPoint(1), place);
    }
}

engine::Ref<Part>& Tutorial_Level4::ReplacedWheel(int side) {
    return side == kRightSide ? rightWheel : leftWheel;
}

void Tutorial_Level4::FinishReplacing() {
    engine::Prefs().SetInt(kLearnedKey, 1);
    StringExtender::Debug("TIRE_UPGRADE_LEARNED Flag Set", engine::colors::kGreen);
    Show_ClickStart();
}

bool Tutorial_Level4::FinishTurn() {
    engine::Transform& base = rotator->GetTransform();
    // A base at 172 degrees is 8 off and passes; one at 169 is 11 off and does not.
    if (std::abs(engine::DeltaAngle(base.Euler().y, kHalfTurn)) > kTurnTolerance) return false;
    Hide_Rotate();
    // Snapped to the exact half turn and held there, because the left side's hints use fixed
    // offsets in world axes.
    base.SetEuler({0.0f, kHalfTurn, 0.0f});
    rotator->interactable = false;
    return true;
}

// Leaves the turn hint alone; FinishTurn hides that one.
void Tutorial_Level4::HideHints() {
    Hide_Tap();
    Hide_Drag();
    for (const auto& ring : rings) ring->Owner().SetActive(false);
}
