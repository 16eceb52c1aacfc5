/*
 * Keeps a target value that changes at once and a current value that walks towards it. ChangeStat
 * moves the target and starts the routine, which raises the animated events at each step and the
 * plain ones on arrival. The four events feed the virtual hooks while the component is enabled.
 */
#include "modules/stats/stat_controller.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

void StatController::ChangeStat(float value) {
    if (!_isStatCanBeChanged) return;
    // Only the last of several quick changes is kept: from 100, -30 and then -20 finish with a
    // report of 70, 50 and -20.
    _prevStatValue = _targetedStatValue;
    _valueToBeChanged = value;
    _targetedStatValue = engine::Clamp(_targetedStatValue + value, 0.0f, MaxStatValue());
    // A running routine sees the new target by itself. On an inactive object the target waits for
    // a later change to start the walk.
    if (_isStatChangeAnimationRunning || !Owner().IsActive()) return;
    StartRoutine(ControllerForStatChangeAnimation());
}

void StatController::Reset() {
    _currentStatValue = _targetedStatValue = BaseStatValue();
    _additionalStatValue = 0.0f;
}

void StatController::OnEnable() {
    OnPassingStatValue.Add(this, &StatController::OnStatValue);
    OnPassingInterpolatedStatValue.Add(this, &StatController::OnInterpolatedStatValue);
    OnPassingAnimatedStatValue.Add(this, &StatController::OnAnimatedStatValue);
    OnPassingdInterpolatedAnimatedValue.Add(this, &StatController::OnAnimatedInterpolatedStatValue);
}

void StatController::OnDisable() {
    OnPassingStatValue.Remove(this, &StatController::OnStatValue);
    OnPassingInterpolatedStatValue.Remove(this, &StatController::OnInterpolatedStatValue);
    OnPassingAnimatedStatValue.Remove(this, &StatController::OnAnimatedStatValue);
    OnPassingdInterpolatedAnimatedValue.Remove(this, &StatController::OnAnimatedInterpolatedStatValue);
}

engine::Routine StatController::ControllerForStatChangeAnimation() {
    // Lowers the flag however the routine ends: a stopped routine is destroyed in its wait.
    struct RunningFlag {
        bool& flag;
        explicit RunningFlag(bool& flag) : flag(flag) { flag = true; }
        RunningFlag(const RunningFlag&) = delete;
        RunningFlag& operator=(const RunningFlag&) = delete;
        ~RunningFlag() { flag = false; }
    };
    const RunningFlag running(_isStatChangeAnimationRunning);
    float walking = _currentStatValue;
    // A listener to the finishing reports may ask for another change.
    do {
        while (walking != _targetedStatValue) {
            const float delta = engine::time::Delta();
            // At a speed of 20 and frames of 0.1, a walk from 100 to 95 shows 98, 96 and 95. It
            // lands exactly on the target, which ends the loop.
            walking =
                _stateChangeAnimationSpeed > 0.0f
                    ? engine::MoveTowards(walking, _targetedStatValue, _stateChangeAnimationSpeed * delta)
                    : _targetedStatValue;
            _currentStatValue = walking;
            Report(OnPassingAnimatedStatValue, OnPassingdInterpolatedAnimatedValue);
            co_await engine::Seconds(delta);
        }
        _currentStatValue = walking;
        // A change that the clamp cancels, such as healing at the maximum, skips the walk but is
        // still reported here.
        Report(OnPassingStatValue, OnPassingInterpolatedStatValue);
        Report(OnPassingAnimatedStatValue, OnPassingdInterpolatedAnimatedValue);
    } while (walking != _targetedStatValue);
}

void StatController::Report(const Channel& plain, const Channel& interpolated) const {
    plain.Raise(_prevStatValue, _currentStatValue, _valueToBeChanged);
    // Only the two values become shares of the maximum; the change stays as it was asked for.
    interpolated.Raise(_prevStatValue / MaxStatValue(), InterpolatedStatValue(), _valueToBeChanged);
}
