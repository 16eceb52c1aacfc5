/*
 * Shows a stat on a bar and a label and, for health, turns a fall to zero into death and a
 * finished loss into a spell of immunity. The hooks of StatController drive it: the animated ones
 * redraw at each step, and the plain one arrives when a change has finished. Immunity works
 * through the flag that ChangeStat tests.
 */
#include "modules/stats/health_stat_controller.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void HealthStatController::Resurrect() {
    isAlive = true;
    ChangeStat(BaseStatValue());
}

void HealthStatController::OnCreate() {
    StatController::OnCreate();
    isAlive = true;
    // No change has been reported yet, so the full display is drawn directly.
    ShowNumber(BaseStatValue());
    ShowFraction(1.0f);
}

void HealthStatController::OnStatValue(float old, float current, float change) {
    if (old > current && _isImmunityOnHitEnabled && !_tweenForTrackingImmunityDuration.IsPlaying()) {
        BeginImmunity();
    }
    OnHealthValueChangedEvent.Raise(*this, old, current, change);
}

void HealthStatController::OnAnimatedStatValue(float, float current, float) {
    ShowNumber(current);
    // The finishing report repeats the last step's 0, and this flag keeps death from being
    // signalled twice.
    if (!isAlive || current > 0.0f) return;
    isAlive = false;
    OnHealthZeroEvent.Raise(*this);
    engine::Destroy(_destroyingObject);
}

void HealthStatController::OnAnimatedInterpolatedStatValue(float, float current, float) {
    ShowFraction(current);
}

void HealthStatController::ShowNumber(float value) const {
    if (_healthText)
        _healthText->text = engine::ToText(value, engine::Format("F{0}", _fractionToBeDisplayed));
}

void HealthStatController::ShowFraction(float fraction) const {
    if (!_healthBar) return;
    _healthBar->fillAmount = fraction;
    if (_lerpColor) _healthBar->color = engine::Lerp(_noHealthColor, _fullHealthColor, fraction);
}

void HealthStatController::BeginImmunity() {
    const auto advance = [this](float progress) {
        _OnPassingImmunityCompletion.Raise(progress);
        if (progress == 1.0f) AllowChanges(true);
    };
    _tweenForTrackingImmunityDuration =
        engine::tween::Value(*this, 0.0f, 1.0f, _durationForImmunity, advance).Start();
    AllowChanges(false);
}

void HealthStatController::AllowChanges(bool allowed) {
    // Healing is barred too, since ChangeStat tests this before it looks at the value. A change
    // already under way still runs to its end.
    _isStatCanBeChanged = allowed;
    engine::log::Info(engine::Format("_canBeDamaged = {0}", allowed));
}

void GenericStatController::OnCreate() {
    StatController::OnCreate();
    OnAnimatedStatValue(BaseStatValue(), BaseStatValue(), 0.0f);
    OnAnimatedInterpolatedStatValue(1.0f, 1.0f, 0.0f);
}

void GenericStatController::OnAnimatedStatValue(float, float current, float) {
    if (_healthText) _healthText->text = engine::ToText(current, "F0");
}

void GenericStatController::OnAnimatedInterpolatedStatValue(float, float current, float) {
    if (_healthBar) _healthBar->fillAmount = current;
}
