/*
 * Shows a marker at each place where a given part could be fitted. `ShowTarget` chooses by the
 * kind of part, the placement rules list the places for the present grid, and `Show` takes a
 * marker from the pools for each one. The markers are gathered in the manager's `targets`.
 * Cockpits get none.
 */
#include "game/garage/target_handler.h"

#include "foundation/progress/level_loader.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/pools.h"

namespace {

bool IsProjectileWeapon(const Part& weapon) {
    // The cast is to a reference, so it throws for a part that is not a `Weapon`; callers must
    // have ruled out the other kinds.
    return dynamic_cast<const Weapon&>(weapon).weaponType == WeaponType::Projectile;
}

}  // namespace

void TargetHandler::OnCreate() {
    am = Owner().Get<AssembleManager>();
}

// Validation comes first because the edge cells are worked out from `validCells`. The results are
// added to both sets, whereas showing targets replaces them.
void TargetHandler::CheckCells() {
    am->Validate();
    for (const glm::ivec2& cell :
         placement::GetEdgeCells(am->cells, am->validCells, LevelLoader::CurrentLevel())) {
        edgeCells.Add(cell);
    }
    for (const glm::ivec2& cell : placement::GetFrontCells(am->cells)) frontCells.Add(cell);
}

void TargetHandler::ShowTarget(Part& part) {
    if (part.type == PartType::Block) {
        ShowBlockTargets(part);
    } else if (part.type != PartType::Cockpit) {
        ShowAttachmentTargets(part);
    }
}

void TargetHandler::ShowBlockTargets(const Part& block) {
    // The block's own cells are passed to the validation, and the edge cells and targets are then
    // derived from its result, so these steps must keep their order.
    am->Validate(placement::OwnCells(block));
    edgeCells = placement::GetEdgeCells(am->cells, am->validCells, LevelLoader::CurrentLevel());
    for (const glm::ivec2& cell : placement::ForBlock(am->cells, block, am->validCells, edgeCells)) {
        ShowBlockTarget(block, cell);
    }
}

void TargetHandler::ShowAttachmentTargets(Part& part) {
    Grid& cells = am->cells;
    // A fitted part is taken out of its grid slot before the places are listed; otherwise it would
    // block the place that it is being lifted from. Its `location` must still name a cell of the
    // grid.
    if (part.assembled) cells.At(part.location).SlotFor(part) = {};

    if (part.type == PartType::Wheel) {
        for (const auto& [cell, side] : placement::ForWheel(cells, part, LevelLoader::CurrentLevel())) {
            ShowWheelTarget(part, cell, side);
        }
    } else if (part.ID == part_id::kSaw) {
        for (const auto& [cell, side] : placement::ForSaw(cells)) ShowSawTarget(part, cell, side);
    } else if (IsProjectileWeapon(part)) {
        for (const glm::ivec2& cell : placement::ForProjectileWeapon(cells)) ShowWeaponTarget(part, cell);
    } else {
        frontCells = placement::ForMeleeWeapon(cells);
        for (const glm::ivec2& cell : frontCells) ShowWeaponTarget(part, cell);
    }
}

void TargetHandler::ShowBlockTarget(const Part& part, glm::ivec2 cell) {
    Show(part, {cell}, placement::BlockPose(cell));
}

void TargetHandler::ShowWheelTarget(const Part& part, glm::ivec2 cell, int side) {
    Show(part, {cell, side}, placement::WheelPose(part, cell, side));
}

void TargetHandler::ShowSawTarget(const Part& part, glm::ivec2 cell, int side) {
    Show(part, {cell, side}, placement::SawPose(cell, side));
}

// For a projectile weapon the cell must hold a block, from which the pose is taken; a melee
// weapon's pose needs only the cell.
void TargetHandler::ShowWeaponTarget(const Part& part, glm::ivec2 cell) {
    Show(part, {cell},
         IsProjectileWeapon(part) ? placement::ProjectileWeaponPose(*am->cells.At(cell).block)
                                  : placement::MeleeWeaponPose(cell));
}

void TargetHandler::Show(const Part& part, placement::SidePlace place, const placement::Pose& pose) {
    Target& target = Pools::GetTarget(part.type, part.ID, *targetHolder);
    // The pose is local to `targetHolder`. `SavedCarBuilder` applies the same placement poses
    // relative to the vehicle's body, so markers and fitted parts agree only while the holder is
    // aligned with that body.
    target.GetTransform().SetLocalPose(pose.position, pose.rotation);
    // Pooled markers are reused, so location and side are both written each time; for blocks and
    // weapons the side is the default of `SidePlace`.
    target.location = place.location;
    target.side = place.side;
    am->targets.emplace_back(target);
}
