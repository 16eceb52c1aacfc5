/*
 * Turns the saved records into a fitted vehicle, or builds the default one when there are none.
 * Blocks go in first, because wheels, saws and weapons are checked against the grid that the
 * blocks fill. Each `Restore` method checks one entry, takes an instance from the pools without
 * touching the shop's count, and passes it through a `Set` method to `Assemble`, which poses it
 * and hands it to the assemble handler. Parts that were named but not fitted are then counted back
 * into the shop, and a layout that needed any repair is saved again.
 */
#include "game/garage/saved_car_builder.h"

#include <algorithm>
#include <map>

#include "game/garage/assemble_handler.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/cockpit_pane.h"
#include "game/garage/data_handler.h"
#include "game/garage/pools.h"
#include "game/garage/slot.h"
#include "game/garage/tabs.h"

namespace {

// Cell (0, 0) gets a wheel on both sides and cell (0, 1) only on the left.
constexpr placement::SidePlace kDefaultWheels[] = {
    {{0, 0}, kLeftSide}, {{0, 1}, kLeftSide}, {{0, 0}, kRightSide}};

// A code is the type's number times `kCodesPerType` plus the ID: if there were 100 codes per type,
// 203 would be ID 3 of type 2. Negative codes are refused first, because integer division rounds
// towards zero and would turn -1 into type 0.
bool IsOfType(int code, PartType type) {
    return code >= 0 && code / kCodesPerType == static_cast<int>(type);
}

/// The template that a code names, if it is one of this kind.
const Part* Decode(int code, PartType type) {
    return IsOfType(code, type) ? Pools::FindTemplate(type, code % kCodesPerType) : nullptr;
}

// A code that does not decode gives null, which `dynamic_cast` passes on as null. The saw is
// refused because it is fitted to a side, through `RestoreSidePart`.
const Part* DecodeWeapon(int code, WeaponType type) {
    const auto* weapon = dynamic_cast<const Weapon*>(Decode(code, PartType::Weapon));
    return weapon && weapon->weaponType == type && weapon->ID != part_id::kSaw ? weapon : nullptr;
}

Part& TakeLike(const Part& original) {
    return Pools::GetSavedPart(original.type, original.ID);
}

/// The template of the part that a code in this slot of a record stands for, as the rebuild takes it.
const Part* PartIn(int KeyValue::*slot, int code) {
    if (slot == &KeyValue::blockVal) return Decode(code, PartType::Block);
    if (slot == &KeyValue::topVal) return DecodeWeapon(code, WeaponType::Projectile);
    if (slot == &KeyValue::frontVal) return DecodeWeapon(code, WeaponType::Melee);
    // What remains is the left or right slot. There any weapon code stands for the saw, whatever
    // its ID, just as `RestoreSidePart` reads it; if the two differed, the wrong part would be
    // returned to the shop.
    if (IsOfType(code, PartType::Weapon)) return Pools::FindTemplate(PartType::Weapon, part_id::kSaw);
    return Decode(code, PartType::Wheel);
}

using PartCounts = std::map<std::pair<PartType, int>, int>;

/// Of the blocks, wheels and weapons that the records name, how many of each.
PartCounts CountNamed(const std::vector<KeyValue>& records) {
    constexpr int KeyValue::*kSlots[] = {&KeyValue::blockVal, &KeyValue::leftVal, &KeyValue::rightVal,
                                         &KeyValue::frontVal, &KeyValue::topVal};
    PartCounts counts;
    for (const KeyValue& record : records) {
        for (const auto slot : kSlots) {
            // A cockpit's code sits in a block slot but is not of the block type, so it decodes to
            // null and is not counted.
            if (const Part* part = PartIn(slot, record.*slot)) ++counts[{part->type, part->ID}];
        }
    }
    return counts;
}

bool HoldsCockpit(const KeyValue& record) {
    return record.Location() == kCockpitCell && Decode(record.blockVal, PartType::Cockpit);
}

// Bounds both coordinates, in either direction, before a block from a record may enter the grid.
bool IsPlausible(glm::ivec2 location) {
    constexpr int kFarthest = 2 * placement::kReach;
    return std::abs(location.x) <= kFarthest && std::abs(location.y) <= kFarthest;
}

}  // namespace

void SavedCarBuilder::OnCreate() {
    dataHandler = Owner().Get<DataHandler>();
    am = Owner().Get<AssembleManager>();
}

// Wheels are restocked only after the vehicle is built, since the fitted ones count towards the
// number owned. The grid is validated once everything is in place, and `saveCarCreated` is set
// last.
void SavedCarBuilder::BuildCar() {
    if (DataHandler::HasCellData()) {
        Rebuild();
    } else {
        BuildDefaultCar();
        dataHandler->SaveCellData();
    }
    RestockWheels();
    am->Validate();
    am->saveCarCreated = true;
}

void SavedCarBuilder::BuildDefaultCar() {
    SetBlock(Pools::GetCockpit(CockpitPane::OwnedCockpit()), kCockpitCell);
    Slot& stock = Tab::Tabs::SlotOf(PartType::Wheel, part_id::kBasicWheel);
    for (const auto& [location, side] : kDefaultWheels) {
        // A first run has them in stock. A save that lost its layout may not, and is given only the wheels
        // that it would be given anyway to race.
        if (stock.InventoryCount() > 0) {
            SetWheel(Pools::GetPart(PartType::Wheel, part_id::kBasicWheel), location, side);
        } else if (WheelsOwned() < kWheelsToRace) {
            // This wheel comes straight from the pool, so the stock does not fall below zero.
            // `WheelsOwned` is asked again for each place and includes the wheels just fitted, so
            // the gifts stop once `kWheelsToRace` is reached.
            SetWheel(Pools::GetSavedPart(PartType::Wheel, part_id::kBasicWheel), location, side);
        }
    }
    // `GetPart` lowers only the shown count. This writes it to the save: with 4 saved and 3
    // fitted, 1 is saved.
    stock.SaveCount();
}

bool SavedCarBuilder::ReturnUnfitted() {
    // Starts from what the records name and subtracts what the vehicle holds: three wheels named
    // and two fitted leave one to return. Parts that were fitted without being counted, such as
    // the cockpit, go below zero and are skipped in the loop further down.
    PartCounts unfitted = CountNamed(dataHandler->named);
    const auto fitted = [&](const Part& part) { --unfitted[{part.type, part.ID}]; };
    std::ranges::for_each(am->blocks, [&](const auto& part) { fitted(*part); });
    std::ranges::for_each(am->wheels, [&](const auto& part) { fitted(*part); });
    std::ranges::for_each(am->weapons, [&](const auto& part) { fitted(*part); });
    bool returned = false;
    for (const auto& [part, count] : unfitted) {
        const auto& [type, id] = part;
        if (type == PartType::Cockpit || count <= 0) continue;
        Slot& slot = Tab::Tabs::SlotOf(type, id);
        slot.SetInventoryCount(slot.InventoryCount() + count);
        returned = true;
    }
    return returned;
}

void SavedCarBuilder::Rebuild() {
    const std::vector<KeyValue>& records = dataHandler->cells;
    const auto cockpit = std::ranges::find_if(records, HoldsCockpit);
    // Even if every entry can be restored, a missing cockpit or a `damaged` mark from the data
    // handler leads to a new save.
    bool sound = cockpit != records.end() && !dataHandler->damaged;

    if (cockpit != records.end()) {
        SetBlock(Pools::GetCockpit(cockpit->blockVal), kCockpitCell);
        for (const KeyValue& record : records) {
            // The cockpit's own record is passed over, since its code is not a block's and would
            // be reported as damage.
            if (&record != &*cockpit) sound &= RestoreBlock(record.Location(), record.blockVal);
        }
        // A second pass, because a record may carry a wheel or weapon for a cell that a later
        // record's block fills. `&=` on the results still makes every call, where `&&` would stop
        // restoring at the first bad entry.
        for (const KeyValue& record : records) {
            sound &= RestoreSidePart(record.Location(), kLeftSide, record.leftVal);
            sound &= RestoreSidePart(record.Location(), kRightSide, record.rightVal);
            sound &= RestoreTopWeapon(record.Location(), record.topVal);
            sound &= RestoreFrontWeapon(record.Location(), record.frontVal);
        }
    }
    // Saving the layout in the same frame is what keeps the parts from being given back again.
    sound &= !ReturnUnfitted();
    // The default vehicle must wait until the unfitted parts are returned. Its wheels would
    // otherwise be subtracted from those that the records name, and it can now draw on the
    // returned ones.
    if (cockpit == records.end()) BuildDefaultCar();
    if (sound) return;

    engine::log::Warning("The saved vehicle was damaged, and has been repaired");
    dataHandler->SaveCellData();
}

// The shop's share is the shown count, so a wheel taken from its slot and fitted is not counted
// twice.
int SavedCarBuilder::WheelsOwned() const {
    int wheels = static_cast<int>(am->wheels.size());
    for (const auto& item : PartRegistry::Instance->allItemList.at(PartType::Wheel)) {
        wheels += Tab::Tabs::SlotOf(PartType::Wheel, item->partID).InventoryCount();
    }
    return wheels;
}

// The total is read once and then counted up alongside the releases. If 4 wheels were needed and 3
// owned, the basic slot would gain one.
void SavedCarBuilder::RestockWheels() {
    Slot& basic = Tab::Tabs::SlotOf(PartType::Wheel, part_id::kBasicWheel);
    for (int wheels = WheelsOwned(); wheels < kWheelsToRace; ++wheels) basic.Release();
}

// Every cell that the block would cover must be free, not just its location. When two records
// overlap, the earlier one keeps the place and the later one counts as damage.
bool SavedCarBuilder::RestoreBlock(glm::ivec2 location, int code) {
    if (code < 0) return true;
    const Part* block = Decode(code, PartType::Block);
    if (!block || !IsPlausible(location)) return false;
    const auto isTaken = [&](glm::ivec2 cell) { return am->cells.Contains(cell); };
    if (std::ranges::any_of(CellsOf(*block, location), isTaken)) return false;
    SetBlock(TakeLike(*block), location);
    return true;
}

// The cell must already exist and have nothing on this side, so of two entries for one place the
// first wins.
bool SavedCarBuilder::RestoreSidePart(glm::ivec2 location, int side, int code) {
    if (code < 0) return true;
    if (!am->cells.Contains(location) || am->cells.At(location).OnSide(side)) return false;
    if (IsOfType(code, PartType::Weapon)) {
        SetSaw(Pools::GetSavedPart(PartType::Weapon, part_id::kSaw), location, side);
        return true;
    }
    const Part* wheel = Decode(code, PartType::Wheel);
    if (wheel) SetWheel(TakeLike(*wheel), location, side);
    return wheel != nullptr;
}

bool SavedCarBuilder::RestoreTopWeapon(glm::ivec2 location, int code) {
    if (code < 0) return true;
    const Part* weapon = DecodeWeapon(code, WeaponType::Projectile);
    // The allowed places are worked out again for each weapon, from the grid as the parts fitted
    // so far have left it.
    if (!weapon || !placement::ForProjectileWeapon(am->cells).Contains(location)) return false;
    SetWeapon(TakeLike(*weapon), location);
    return true;
}

bool SavedCarBuilder::RestoreFrontWeapon(glm::ivec2 location, int code) {
    if (code < 0) return true;
    const Part* weapon = DecodeWeapon(code, WeaponType::Melee);
    if (!weapon || !am->cells.Contains(location) || placement::HasFront(am->cells, location)) return false;
    SetMeleeWeapon(TakeLike(*weapon), location);
    return true;
}

void SavedCarBuilder::SetBlock(Part& part, glm::ivec2 location) {
    Assemble(part, location, placement::BlockPose(location));
}

void SavedCarBuilder::SetWheel(Part& part, glm::ivec2 location, int side) {
    // The pose gets the side as an argument, but the handler is given only the part, so the side
    // must be set on it before `Assemble`.
    part.side = side;
    Assemble(part, location, placement::WheelPose(part, location, side));
}

void SavedCarBuilder::SetSaw(Part& part, glm::ivec2 location, int side) {
    part.side = side;
    Assemble(part, location, placement::SawPose(location, side));
}

// The cell must exist and hold a block, because the pose is taken from that block.
void SavedCarBuilder::SetWeapon(Part& part, glm::ivec2 location) {
    Assemble(part, location, placement::ProjectileWeaponPose(*am->cells.At(location).block));
}

void SavedCarBuilder::SetMeleeWeapon(Part& part, glm::ivec2 location) {
    Assemble(part, location, placement::MeleeWeaponPose(location));
}

// Takes a pose relative to the vehicle's body and turns it into a world pose, so the result is
// right however the body stands. Location and `assembled` are set before the handler sees the
// part.
void SavedCarBuilder::Assemble(Part& part, glm::ivec2 location, const placement::Pose& pose) {
    const engine::Transform& vehicle = *am->carBody;
    part.GetTransform().SetPose(vehicle.PointToWorld(pose.position), vehicle.Rotation() * pose.rotation);
    // A part that has been through the pool was left at `kLooseScale`, half its size on the
    // vehicle.
    part.GetTransform().SetLocalScale(1.0f);
    part.location = location;
    part.assembled = true;
    am->assembleHandler->Assemble(part);
}
