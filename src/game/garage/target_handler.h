#pragma once

#include "engine/scene/scene_object.h"
#include "game/vehicle/placement.h"

class AssembleManager;

/// A marker on a place where the dragged part may be fitted. Its collider is on the same object.
class Target final : public engine::Component {
public:
    glm::ivec2 location;
    int side = 0;  ///< For wheels and the saw.
};

/// Puts a marker on every place that the rules of `placement` offer a part.
class TargetHandler final : public engine::Component {
public:
    /// Holds the markers. It shares its origin with the vehicle, and turns with it.
    engine::Ref<engine::Transform> targetHolder;

    /// Validates the grid.
    void CheckCells();
    /// A fitted wheel or weapon leaves its slot until it is dropped. A cockpit gets no markers.
    void ShowTarget(Part& part);

protected:
    void OnCreate() override;

private:
    void ShowBlockTargets(const Part& block);
    void ShowAttachmentTargets(Part& part);

    void ShowBlockTarget(const Part& part, glm::ivec2 cell);
    void ShowWheelTarget(const Part& part, glm::ivec2 cell, int side);
    void ShowSawTarget(const Part& part, glm::ivec2 cell, int side);
    void ShowWeaponTarget(const Part& part, glm::ivec2 cell);
    void Show(const Part& part, placement::SidePlace place, const placement::Pose& pose);

    engine::Ref<AssembleManager> am;
    CellSet edgeCells;   ///< Where the body could grow, as of the last block that was picked up.
    CellSet frontCells;  ///< Where melee weapons could go, as of the last one that was picked up.
};
