#pragma once

#include <vector>

#include "engine/core/color.h"
#include "foundation/scheduling/stepped_routines.h"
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
    void PreProcess(double t_PointEarnStateForLevel, float /*progression*/ = 0.0f);
    /// Ends the level. Labels in the air still arrive.
    void PostProcess() { m_IsPointEarnControllerRunning = false; }

    /// A colour of all zeros leaves the label's own.
    void AddPointToUser(glm::vec3 spawnPosition, glm::vec3 displacement, double multiplier,
                        engine::Color color = engine::colors::kClear);

    double GetNumberOfPointEarnedInThisLevel() const { return m_NumberOfPointEarnedOnThisLevel; }

protected:
    void OnCreate() override { Instance = this; }

private:
    struct PointInfo : Flight {
        engine::Ref<engine::Transform> pointContainerTransformReference;
    };

    void EnsureLabelsMove();
    engine::Routine MoveLabels();
    /// Returns whether the label is still in the air.
    bool Move(PointInfo& label, float seconds) const;

    bool m_IsPointEarnControllerRunning = false;
    double m_NumberOfPointEarnedOnThisLevel = 0.0;
    double m_PointEarnStateForLevel = 0.0;  ///< What a hit is worth before its multiplier.
    std::vector<PointInfo> m_ListOfCoinInfo;
    engine::RoutineHandle moving;
    FrameShare frameShare;
};
