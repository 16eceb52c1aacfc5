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
    origin = fromCurrent ? Pace::Current() : onGameStart;
    target = {onGameStart.timeScale * factor, onGameStart.physicsStep * factor};
    m_DurationForTimeTransation = duration == 0.0f ? defaultDurationForSlowDown : duration;
    elapsed = 0.0f;
    OnTimeTransationEnd = std::move(onEnd);
    SetEnabled(true);
}

float TimeController::GetAbsoluteDeltaTime() const {
    return m_AbsoluteTimeScale > 0.0f ? engine::time::Delta() / m_AbsoluteTimeScale
                                      : engine::time::UnscaledDelta();
}

void TimeController::OnCreate() {
    BecomeLastingInstance(Instance, *this);
    origin = target = onGameStart = Pace::Current();
    m_AbsoluteTimeScale = onGameStart.timeScale;
    SetEnabled(false);
}

void TimeController::OnFrame() {
    elapsed += engine::time::UnscaledDelta();
    if (elapsed < m_DurationForTimeTransation) {
        const float weight = progressiveCurveForTimeBending.At(elapsed / m_DurationForTimeTransation);
        Apply({engine::Lerp(origin.timeScale, target.timeScale, weight),
               engine::Lerp(origin.physicsStep, target.physicsStep, weight)});
        return;
    }
    Apply(target);
    SetEnabled(false);
    std::exchange(OnTimeTransationEnd, {})();
}

TimeController::Pace TimeController::Pace::Current() {
    return {engine::time::Scale(), engine::time::PhysicsStep()};
}

void TimeController::Apply(Pace pace) {
    m_AbsoluteTimeScale = pace.timeScale;
    engine::time::SetScale(pace.timeScale);
    engine::time::SetPhysicsStep(pace.physicsStep);
}
