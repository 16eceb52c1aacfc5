#pragma once

#include "engine/core/color.h"
#include "engine/tween/tween.h"
#include "modules/stats/stat_controller.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// Hit points, with a death signal and, at will, a bar, a number and a moment of immunity after a loss.
class HealthStatController : public StatController {
public:
    int _fractionToBeDisplayed = 2;  ///< Decimals in the text.
    bool _lerpColor = false;         ///< Whether the bar is coloured between these two.
    engine::Color _fullHealthColor = engine::colors::kGreen;
    engine::Color _noHealthColor = engine::colors::kRed;
    engine::Ref<engine::Image> _healthBar;
    engine::Ref<engine::Label> _healthText;
    bool _isImmunityOnHitEnabled = false;
    float _durationForImmunity = 1.0f;                   ///< Game seconds, from when a loss has finished.
    engine::Ref<engine::SceneObject> _destroyingObject;  ///< Destroyed at zero.

    /// The progress of the immunity, from 0 to 1.
    engine::BindableEvent<float> _OnPassingImmunityCompletion;
    /// Once in each life, at the step that shows 0.
    engine::BindableEvent<HealthStatController&> OnHealthZeroEvent;
    /// When a change has finished, with the values of `OnPassingStatValue`.
    engine::BindableEvent<HealthStatController&, float, float, float> OnHealthValueChangedEvent;

    bool IsAlive() const { return isAlive; }
    void SetIsAlive(bool alive) { isAlive = alive; }

    void Damage(float value) { ChangeStat(-value); }
    void Restore(float value) { ChangeStat(value); }
    /// Gives back the base value, even if the maximum is higher.
    void Resurrect();
    /// The end of an immunity after a loss lifts this one too.
    void SetImmunity(bool value) { _isStatCanBeChanged = !value; }

protected:
    void OnCreate() override;

    void OnStatValue(float old, float current, float change) override;
    void OnInterpolatedStatValue(float, float, float) override {}
    void OnAnimatedStatValue(float old, float current, float change) override;
    void OnAnimatedInterpolatedStatValue(float old, float current, float change) override;

private:
    void ShowNumber(float value) const;
    void ShowFraction(float fraction) const;
    void BeginImmunity();
    void AllowChanges(bool allowed);

    bool isAlive = true;
    engine::TweenHandle _tweenForTrackingImmunityDuration;
};

/// A stat that only shows itself, as a bar and a whole number.
class GenericStatController : public StatController {
public:
    engine::Ref<engine::Image> _healthBar;
    engine::Ref<engine::Label> _healthText;

protected:
    void OnCreate() override;

    void OnStatValue(float, float, float) override {}
    void OnInterpolatedStatValue(float, float, float) override {}
    void OnAnimatedStatValue(float old, float current, float change) override;
    void OnAnimatedInterpolatedStatValue(float old, float current, float change) override;
};
