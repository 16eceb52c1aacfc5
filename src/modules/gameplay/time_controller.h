#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Bends the engine's time scale and physics step together along a curve. Durations are real seconds, and
/// factors apply to the pace at its creation. It is enabled only while a transition runs.
class TimeController : public engine::Component {
public:
    static inline engine::Ref<TimeController> Instance;

    float defaultDurationForSlowDown = 2.0f;  ///< Stands in for any duration of 0.
    float defaultSlowDownFactor = 0.5f;       ///< Stands in for any factor of 0.
    engine::Curve curveMultiplierForSlowDownFactor = engine::Curve::EaseInOut(1.0f, 0.0f);
    float defaultDurationForRestore = 2.0f;
    float defaultRestoreFactor = 1.0f;
    engine::Curve curveMultiplierForRestoreFactor = engine::Curve::EaseInOut(0.0f, 1.0f);

    /// The factor is held between 0 and 1.
    void DoSlowMotion(bool t_IsTransationFromCurrentTimeScale, float durationForSlowDown,
                      float slowDownFactor,
                      const std::optional<engine::Curve>& progressiveCurveForSlowDownFactor = {},
                      engine::Listener<> onEnd = {});
    /// The factor is held between 1 and 2.
    void DoFastMotion(bool t_IsTransationFromCurrentTimeScale, float durationForFastForward,
                      float fastForwardFactor,
                      const std::optional<engine::Curve>& progressiveCurveForFastMotionFactor = {},
                      engine::Listener<> onEnd = {});
    void RestoreToInitialTimeScale(engine::Listener<> onEnd = {});
    /// Starts a transition along the curve used last. It replaces a running one, whose callback is dropped.
    void SetConfiguretionForTimeBending(bool fromCurrent, float duration, float factor,
                                        engine::Listener<> onEnd = {});

    /// The time scale that this controller set last.
    float GetAbsoluteTimeScale() const { return m_AbsoluteTimeScale; }
    /// The frame's length without the bending.
    float GetAbsoluteDeltaTime() const;
    void EnableAndDisableBehaviour(bool on) { SetEnabled(on); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Apply(float timeScale, float physicsStep);

    float m_AbsoluteTimeScale = 1.0f;
    float m_InitialTimeScaleOnGameStart = 1.0f;
    float m_InitialFixedDeltaTimeOnGameStart = 0.02f;  ///< Seconds.
    float m_InitialTimeScale = 0.0f;
    float m_InitialFixedDeltaTime = 0.0f;
    float m_TargetedTimeScale = 0.0f;
    float m_TargetedFixedDeltaTime = 0.0f;
    /// The transition's clock: it starts at the game time of the set-up and runs in real seconds.
    float m_CurrentTime = 0.0f;
    float m_TimeWhenTransationStart = 0.0f;
    float m_TimeWhenTransationEnd = 0.0f;
    float m_DurationForTimeTransation = 0.0f;
    engine::Curve progressiveCurveForTimeBending = engine::Curve::Linear();
    engine::Listener<> OnTimeTransationEnd;
};
