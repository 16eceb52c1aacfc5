#pragma once

#include <vector>

#include "engine/core/color.h"
#include "modules/earning/earning_controller.h"

class PreLoadedTemplate;

/// Counts the points of each hit and shows them on a label in the world. They are credited nowhere.
class PointEarningController : public EarningController {
public:
    static inline engine::Ref<PointEarningController> Instance;

    engine::Ref<PreLoadedTemplate> pointContainer;
    engine::Ref<engine::Transform> transformRefereneOfWorldSpaceCanvas;
    engine::Ref<engine::Transform>
        transformReferenceOfCamera;    ///< The labels are turned to be read from here.
    float pointMovementSpeed = 10.0f;  ///< Units a second in the jump.

    /// Begins a level. The progression has no effect.
    void PreProcess(double t_PointEarnStateForLevel, float /*progression*/ = 0.0f) {
        BeginLevel(t_PointEarnStateForLevel);
    }
    /// Ends the level. Labels in the air still arrive.
    void PostProcess() { levelIsRunning = false; }

    /// A colour of all zeros leaves the label's own.
    void AddPointToUser(glm::vec3 spawnPosition, glm::vec3 displacement, double multiplier,
                        engine::Color color = engine::colors::kClear);

    double GetNumberOfPointEarnedInThisLevel() const { return earnedOnThisLevel; }

protected:
    void OnCreate() override { Instance = this; }

private:
    using PointInfo = Flight;

    engine::Routine MoveLabels();
    /// Returns whether the label is still in the air.
    bool Move(PointInfo& label) const;

    std::vector<PointInfo> m_ListOfCoinInfo;
    engine::RoutineHandle moving;
};
