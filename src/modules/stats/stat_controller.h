#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/values/references.h"

/// A number between 0 and a maximum that never jumps: a change sets a target, and the current value walks
/// there. An override of a hook calls this class's first.
class StatController : public engine::Component {
public:
    /// Carries the target before the last request, the current value, and that request's amount.
    using Channel = engine::Event<float, float, float>;

    FloatReference _stat;
    float _stateChangeAnimationSpeed = 100.0f;  ///< Units a second; with 0 or less it arrives at once.
    bool _isStatCanBeChanged = true;

    // The first two are raised when a change has finished, the others also at each of its steps. In the
    // interpolated ones, the first two values are fractions of the maximum.
    Channel OnPassingStatValue;
    Channel OnPassingInterpolatedStatValue;
    Channel OnPassingAnimatedStatValue;
    Channel OnPassingdInterpolatedAnimatedValue;

    float BaseStatValue() const { return _stat; }
    float CurrentStatValue() const { return _currentStatValue; }
    float AdditionalStatValue() const { return _additionalStatValue; }
    float MaxStatValue() const { return BaseStatValue() + _additionalStatValue; }
    float InterpolatedStatValue() const { return _currentStatValue / MaxStatValue(); }

    /// Moves the target by a signed amount. Unless a change is under way, the first step is taken before
    /// this returns; on an inactive object, only the target moves.
    void ChangeStat(float value);
    /// Changes the maximum alone.
    void SetAdditionalStatValue(float value) { _additionalStatValue = value; }
    /// Back to the base value, in silence.
    virtual void Reset();

protected:
    void OnCreate() override { Reset(); }
    void OnEnable() override;
    void OnDisable() override;

    // While enabled, these listen to the four channels.
    virtual void OnStatValue(float old, float current, float change) = 0;
    virtual void OnInterpolatedStatValue(float old, float current, float change) = 0;
    virtual void OnAnimatedStatValue(float old, float current, float change) = 0;
    virtual void OnAnimatedInterpolatedStatValue(float old, float current, float change) = 0;

private:
    engine::Routine ControllerForStatChangeAnimation();
    void Report(const Channel& plain, const Channel& interpolated) const;

    float _valueToBeChanged = 0.0f;
    float _prevStatValue = 0.0f;
    float _currentStatValue = 0.0f;
    float _additionalStatValue = 0.0f;
    float _targetedStatValue = 0.0f;
    /// Set from the routine's first step until it ends, finished or stopped with its object.
    bool _isStatChangeAnimationRunning = false;
};
