#pragma once

#include "engine/core/curve.h"
#include "foundation/scheduling/stepped_routines.h"

namespace engine {
class Sun;
}

/// Takes the sun through one day, which runs from 0 at sunrise to 1 at sunset.
class DayNightCycleLighting final : public engine::Component {
public:
    /// The first of those alive.
    static inline engine::Ref<DayNightCycleLighting> Instance;

    engine::Ref<engine::Sun> directionalLight;
    engine::Gradient directionalLightingColorThroughCycle;
    float directionalLightIntensityMultiplier = 0.35f;
    engine::Curve directionalLightIntensityThroughCycle;
    // Local angles, blended as they stand: from 10 to 350 is the long way round.
    glm::vec3 eulerAngleOfDirectionalLightOnSunRise;
    glm::vec3 eulerAngleOfDirectionalLightOnSunSet;

    /// In game seconds. A day that is running starts over, with a warning.
    void StartDayLightTransition(float dayLength);
    bool IsDayLightTransitionAlreadyRunning() const { return m_IsDayLightTransitionRunning; }

    /// Sets the light for one point of the day.
    void DayLightTransitionAsLinearInterpolation(float progression) const;
    void ResetDayLightTransitionAsLinearInterpolation() const {
        DayLightTransitionAsLinearInterpolation(0.0f);
    }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    engine::Routine RunDay();

    float m_RemainingTimeOfDayNightCycle = 0.0f;
    bool m_IsDayLightTransitionRunning = false;
    float m_DayLength = 0.0f;
};
