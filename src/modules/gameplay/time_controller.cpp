/*
 * Bends the engine's time scale, and the physics step with it, towards a target along a curve. The
 * public methods choose a curve and a factor, and `SetConfiguretionForTimeBending` records both
 * ends and enables the component. `OnFrame` then applies a blend each frame until the time is up,
 * disables the component and calls the listener. A bend begun during another replaces it, and the
 * earlier listener is not called.
 */
#include "modules/gameplay/time_controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "foundation/helpers/single_instance.h"

namespace {

constexpr float kFastestFactor = 2.0f;

/// Not-a-number gives `low`.
float Hold(float factor, float low, float high) {
    return std::isnan(factor) ? low : std::clamp(factor, low, high);
}

}  // namespace

void TimeController::DoSlowMotion(bool t_IsTransationFromCurrentTimeScale, float durationForSlowDown,
                                  float slowDownFactor,
                                  const std::optional<engine::Curve>& progressiveCurveForSlowDownFactor,
                                  engine::Listener<> onEnd) {
    progressiveCurveForTimeBending =
        progressiveCurveForSlowDownFactor.value_or(curveMultiplierForSlowDownFactor);
    SetConfiguretionForTimeBending(t_IsTransationFromCurrentTimeScale, durationForSlowDown,
                                   Hold(slowDownFactor, 0.0f, 1.0f), std::move(onEnd));
}

void TimeController::DoFastMotion(bool t_IsTransationFromCurrentTimeScale, float durationForFastForward,
                                  float fastForwardFactor,
                                  const std::optional<engine::Curve>& progressiveCurveForFastMotionFactor,
                                  engine::Listener<> onEnd) {
    progressiveCurveForTimeBending =
        progressiveCurveForFastMotionFactor.value_or(curveMultiplierForRestoreFactor);
    SetConfiguretionForTimeBending(t_IsTransationFromCurrentTimeScale, durationForFastForward,
                                   Hold(fastForwardFactor, 1.0f, kFastestFactor), std::move(onEnd));
}

void TimeController::RestoreToInitialTimeScale(engine::Listener<> onEnd) {
    progressiveCurveForTimeBending = curveMultiplierForRestoreFactor;
    SetConfiguretionForTimeBending(true, defaultDurationForRestore, defaultRestoreFactor, std::move(onEnd));
}

void TimeController::SetConfiguretionForTimeBending(bool fromCurrent, float duration, float factor,
                                                    engine::Listener<> onEnd) {
    if (factor == 0.0f) factor = defaultSlowDownFactor;
    // Targets are multiples of the scale found at creation, not of the current one, so halving
    // twice gives 0.5 and not 0.25. The physics step takes the same factor, which keeps the number
    // of physics steps in a real second unchanged.
    m_TargetedTimeScale = m_InitialTimeScaleOnGameStart * factor;
    m_TargetedFixedDeltaTime = m_InitialFixedDeltaTimeOnGameStart * factor;
    m_DurationForTimeTransation = duration == 0.0f ? defaultDurationForSlowDown : duration;
    m_CurrentTime = m_TimeWhenTransationStart = engine::time::Now();
    m_TimeWhenTransationEnd = m_TimeWhenTransationStart + m_DurationForTimeTransation;
    // Without `fromCurrent`, the bend starts from the scale found at creation, and time jumps
    // there if it was running at another.
    m_InitialTimeScale = fromCurrent ? engine::time::Scale() : m_InitialTimeScaleOnGameStart;
    m_InitialFixedDeltaTime = fromCurrent ? engine::time::PhysicsStep() : m_InitialFixedDeltaTimeOnGameStart;
    OnTimeTransationEnd = std::move(onEnd);
    SetEnabled(true);
}

float TimeController::GetAbsoluteDeltaTime() const {
    // A game frame of 0.01 seconds at scale 0.5 lasted 0.02 real ones. Stopped time would mean
    // dividing by 0, so the engine's unscaled frame is used then.
    return m_AbsoluteTimeScale > 0.0f ? engine::time::Delta() / m_AbsoluteTimeScale
                                      : engine::time::UnscaledDelta();
}

void TimeController::OnCreate() {
    BecomeLastingInstance(Instance, *this);
    // These values are the base of every later bend, so they have to be read before the first one
    // changes them.
    m_AbsoluteTimeScale = m_InitialTimeScaleOnGameStart = engine::time::Scale();
    m_InitialFixedDeltaTimeOnGameStart = engine::time::PhysicsStep();
    SetEnabled(false);
}

void TimeController::OnFrame() {
    // The unscaled frame is the game frame over the time scale, and stays defined when time is stopped.
    m_CurrentTime += engine::time::UnscaledDelta();
    if (m_CurrentTime < m_TimeWhenTransationEnd) {
        const float progress = (m_CurrentTime - m_TimeWhenTransationStart) / m_DurationForTimeTransation;
        // With a scale going from 1 to 0.2 and a weight of 0.5, the result is 0.6; a physics step
        // going from 0.02 to 0.004 is then 0.012.
        const float weight = progressiveCurveForTimeBending.At(progress);
        Apply(engine::Lerp(m_InitialTimeScale, m_TargetedTimeScale, weight),
              engine::Lerp(m_InitialFixedDeltaTime, m_TargetedFixedDeltaTime, weight));
        return;
    }
    // The targets are set outright at the end, so the final scale depends neither on the curve's
    // last value nor on the frame length.
    Apply(m_TargetedTimeScale, m_TargetedFixedDeltaTime);
    // Disabling comes before the listener, which may start another bend and enable the component
    // again. Its own listener is taken out first, so that one stored by the new bend is kept.
    SetEnabled(false);
    std::exchange(OnTimeTransationEnd, {})();
}

void TimeController::Apply(float timeScale, float physicsStep) {
    m_AbsoluteTimeScale = timeScale;
    engine::time::SetScale(timeScale);
    engine::time::SetPhysicsStep(physicsStep);
}
