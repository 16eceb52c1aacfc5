#pragma once

#include "engine/scene/scene_object.h"

class AssembleManager;
class Part;
class Wheel;

/// Enters parts in the vehicle's grid, lists and count.
class AssembleHandler final : public engine::Component {
public:
    /// The part's location, side and pose must be set, and its place free.
    void Assemble(Part& part);
    /// Adds the cells of a cockpit or block.
    void AddToCell(Part& part);
    /// Puts a picked-up wheel or weapon back in its slot. It never left the lists or the count.
    void Return(Part& part);

protected:
    void OnCreate() override;

private:
    void Mount(Wheel& wheel);

    engine::Ref<AssembleManager> am;
};

/// Takes parts out of the vehicle's grid, lists and count.
class DisassembleHandler final : public engine::Component {
public:
    /// The part itself is left to the caller. The cockpit cannot be removed.
    void Remove(Part& part);
    /// Removes a cell, and sends what is attached to it back to the inventory.
    void RemoveFromCell(glm::ivec2 cell);
    void RemoveAttachedPart(glm::ivec2 cell);
    /// If the part is a block, sends all that is cut off from the cockpit back to the inventory.
    void ValidateCell(const Part& part);

protected:
    void OnCreate() override;

private:
    void Unlist(Part& part);

    engine::Ref<AssembleManager> am;
};
