/*
 * Fits parts to the vehicle and takes them off, keeping the grid, the part lists and the part
 * count of the AssembleManager on the same object in step. Cockpits and blocks create cells, and
 * the other parts sit in slots of those cells, so a body has to be fitted before what hangs on it.
 * Removing a block takes its attached parts along; blocks cut off by that are found separately, by
 * ValidateCell().
 */
#include "game/garage/assemble_handler.h"

#include "foundation/helpers/grid_cells.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/pools.h"
#include "game/vehicle/placement.h"

namespace {

bool IsBody(const Part& part) {
    return part.type == PartType::Cockpit || part.type == PartType::Block;
}

int SizeOf(const Part& part) {
    // The count is in cells for bodies: a block of length 3 adds 3, a wheel adds 1. Unlist()
    // subtracts the same size.
    return IsBody(part) ? part.length : 1;
}

/// The cockpit or block that fills a cell.
engine::Ref<Part> BodyOver(const Grid& cells, glm::ivec2 cell) {
    // Only the cell at a body's own location refers to it. For its other cell the search looks one
    // cell ahead, except at the cockpit's nose, which lies in front of the cockpit's own cell.
    if (const auto own = cells.Get(cell).block) return own;
    const bool cockpitNose = cell == BasicExtensions::Front(kCockpitCell);
    return cells.Get(cockpitNose ? kCockpitCell : BasicExtensions::Front(cell)).block;
}

}  // namespace

void AssembleHandler::OnCreate() {
    am = Owner().Get<AssembleManager>();
}

void AssembleHandler::Assemble(Part& part) {
    part.vehicle = am;
    part.GetTransform().SetParent(part.type == PartType::Wheel ? am->carWheels : am->carBody);
    IsBody(part) ? AddToCell(part) : Return(part);

    const engine::Ref fitted = part;
    switch (part.type) {
        case PartType::Cockpit:
            am->cockpit = fitted.As<Cockpit>();
            am->SetCockpitCapacity();
            break;
        case PartType::Block: am->blocks.push_back(fitted.As<Block>()); break;
        case PartType::Wheel: Mount(*am->wheels.emplace_back(fitted.As<Wheel>())); break;
        case PartType::Weapon: am->weapons.push_back(fitted.As<Weapon>()); break;
    }
    am->SetPartCount(am->PartCount() + SizeOf(part));
}

void AssembleHandler::Mount(Wheel& wheel) {
    // The treads keep their heading on either side, so their axle turns instead.
    const bool turnsAxle = wheel.ID == part_id::kTreads;
    wheel.axel->GetTransform().SetLocalRotation(turnsAxle ? placement::Facing(wheel.side) : glm::quat());
    // Needs the body to be in the grid already.
    wheel.root = BodyOver(am->cells, wheel.location);
}

void AssembleHandler::AddToCell(Part& part) {
    for (const glm::ivec2& cell : CellsOf(part, part.location)) am->cells.Add(cell);
    am->cells.At(part.location).block = part;
}

void AssembleHandler::Return(Part& part) {
    if (IsBody(part)) return;
    // The slot is overwritten without a look at what it held.
    am->cells.At(part.location).SlotFor(part) = part;
    if (const auto wheel = engine::Ref(part).As<Wheel>()) wheel->axel->SetActive(true);
}

void DisassembleHandler::OnCreate() {
    am = Owner().Get<AssembleManager>();
}

void DisassembleHandler::Remove(Part& part) {
    // The cockpit stays on the vehicle, whoever asks.
    if (part.type == PartType::Cockpit) return;
    if (part.type == PartType::Block) {
        for (const glm::ivec2& cell : CellsOf(part, part.location)) RemoveFromCell(cell);
    } else if (am->cells.Contains(part.location)) {
        am->cells.At(part.location).SlotFor(part) = {};
    }
    // The part itself is not released to its pool here; RemoveAttachedPart() does that for the
    // parts it removes.
    Unlist(part);
}

void DisassembleHandler::RemoveFromCell(glm::ivec2 cell) {
    // Comes before the cell is erased, since the slots are read from it.
    RemoveAttachedPart(cell);
    am->cells.Remove(cell);
}

void DisassembleHandler::RemoveAttachedPart(glm::ivec2 cell) {
    // A copy, because Remove() empties the slots in the grid while this loop runs.
    const Cell slots = am->cells.Get(cell);
    for (const auto& part : {slots.left, slots.right, slots.front, slots.top}) {
        if (!part) continue;
        Remove(*part);
        Pools::Release(*part);
    }
}

void DisassembleHandler::ValidateCell(const Part& part) {
    if (part.type != PartType::Block) return;
    for (const glm::ivec2& cell : Validation::ValidateParts(am->cells).disconnected) {
        // Read before RemoveFromCell() erases the cell. A long block is found only at the cell
        // that refers to it, so it is unlisted and released once, while its other cells are just
        // cleared.
        if (const auto block = am->cells.Get(cell).block) {
            Unlist(*block);
            Pools::Release(*block);
        }
        RemoveFromCell(cell);
    }
}

void DisassembleHandler::Unlist(Part& part) {
    const auto isPart = [&](const auto& listed) { return listed.Get() == &part; };
    std::erase_if(am->blocks, isPart);
    std::erase_if(am->wheels, isPart);
    std::erase_if(am->weapons, isPart);
    if (const auto wheel = engine::Ref(part).As<Wheel>()) wheel->axel->SetActive(false);
    // Lowered after the lists are updated, as Assemble() raises it after filling them.
    am->SetPartCount(am->PartCount() - SizeOf(part));
}
