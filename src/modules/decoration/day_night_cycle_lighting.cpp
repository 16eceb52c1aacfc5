/*
 * Runs a sunrise-to-sunset pass of the sun as a stepped routine. Starting a day stores its length
 * and the time left, and RunDay turns these into a progression that sets the sun's angle, color
 * and intensity.
 */
#include "modules/decoration/day_night_cycle_lighting.h"

#include "engine/core/log.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"

namespace {

// Both the wait between steps and the time taken off at each, so the two stay in line.
constexpr float kStep = 0.033f;

}  // namespace

void DayNightCycleLighting::StartDayLightTransition(float dayLength) {
    // Set before the check, because a routine already running reads both members at each step and
    // so carries on from sunrise with the new length.
    m_DayLength = m_RemainingTimeOfDayNightCycle = dayLength;
    if (std::exchange(m_IsDayLightTransitionRunning, true)) {
        engine::log::Warning("DayLight Transtion already running");
        return;
    }
    StartRoutine(RunDay());
}

void DayNightCycleLighting::DayLightTransitionAsLinearInterpolation(float progression) const {
    engine::Sun& sun = *directionalLight;
    sun.GetTransform().SetLocalEuler(engine::Lerp(eulerAngleOfDirectionalLightOnSunRise,
                                                  eulerAngleOfDirectionalLightOnSunSet, progression));
    sun.color = directionalLightingColorThroughCycle.At(progression);
    sun.intensity =
        directionalLightIntensityMultiplier * directionalLightIntensityThroughCycle.At(progression);
}

void DayNightCycleLighting::OnCreate() {
    if (!Instance) Instance = this;
}

void DayNightCycleLighting::OnDisable() {
    // An inactive object's routines have been stopped.
    if (!Owner().IsActive()) m_IsDayLightTransitionRunning = false;
}

engine::Routine DayNightCycleLighting::RunDay() {
    const engine::Until nextStep = EveryStep(kStep);
    // A length of zero or less never enters the loop, so the division by it is not reached.
    while (m_RemainingTimeOfDayNightCycle > 0.0f) {
        // With a length of 60 and 45 left, the progression is 1 - 45 / 60 = 0.25.
        DayLightTransitionAsLinearInterpolation(1.0f - m_RemainingTimeOfDayNightCycle / m_DayLength);
        m_RemainingTimeOfDayNightCycle -= kStep;
        co_await nextStep;
    }
    m_IsDayLightTransitionRunning = false;
}
