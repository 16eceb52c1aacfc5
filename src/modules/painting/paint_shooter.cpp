/*
 * Plays a shot of paint over time by placing stamp after stamp through the painting controller.
 * Starting a shot only sets its state; each frame then advances the progress, stamps when the
 * interval has run out, and shifts the place for the next stamp. The progress picks colour, size
 * and distortion from their curves, and ends the shot.
 */
#include "modules/painting/paint_shooter.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "modules/painting/painting_controller.h"

namespace Painting {
namespace {

constexpr float kLowestStart = 0.001f;

}  // namespace

void PaintShooter::Shoot(glm::vec2 uv, bool looping, bool forceReset,
                         engine::Listener<> OnPaintShootingDone) {
    if (!CanShoot() && !forceReset) return;
    _OnPaintShootingDone = std::move(OnPaintShootingDone);
    // Nothing left to wait, so the first stamp comes with the next frame.
    _remainingTimeForPaintShooting = 0.0f;
    _remainingTimeForTransition = _durationForTransition;
    _uvCordinate = glm::clamp(uv, kLowestStart, 1.0f);
    _uvxCordinate = _uvCordinate.x;
    _uvyCordinate = _uvy = _uvCordinate.y;
    _isLooping = looping;
    _isPaintShootingControllerRunning = true;
}

void PaintShooter::Stop(bool invokeOnStopCallback) {
    // Cleared before the callback, so `CanShoot` is already true inside it.
    _isPaintShootingControllerRunning = false;
    if (invokeOnStopCallback) _OnPaintShootingDone();
}

void PaintShooter::ChangeColor(engine::Color color, float saturation) {
    const engine::Color opaque = color.WithAlpha(1.0f);
    _colorGradient = engine::Gradient::Between(opaque.Shaded(engine::Clamp01(saturation)), opaque);
}

float PaintShooter::Remap(float value, float inputMin, float inputMax, float outputMin, float outputMax) {
    // For example, 0.25 from the range 0 to 1 becomes 12.5 in the range 10 to 20. The input limits
    // must differ, or this divides by zero.
    return (value - inputMin) * (outputMax - outputMin) / (inputMax - inputMin) + outputMin;
}

void PaintShooter::OnFrame() {
    if (!_isPaintShootingControllerRunning) return;
    _remainingTimeForTransition -= engine::time::Delta();
    _remainingTimeForPaintShooting -= engine::time::Delta();
    // With a duration of 1 and 0.75 left, the progress is 0.25. A duration of zero goes straight
    // to the end, which gives one stamp and avoids the division.
    _interpolatedValue = _durationForTransition > 0.0f
                             ? 1.0f - _remainingTimeForTransition / _durationForTransition
                             : _maxProgression;

    if (_remainingTimeForPaintShooting <= 0.0f) {
        Stamp();
        // The interval starts afresh, so a frame longer than it still gets a single stamp.
        _remainingTimeForPaintShooting = _paintShootingInterval;
    }
    // Drifting after the stamp lets the first one land exactly where the shot was aimed.
    Drift();
    if (_interpolatedValue >= _maxProgression) Stop(!_isLooping);
}

void PaintShooter::Stamp() const {
    _paintingController->ChangeBrushColor(_colorGradient.At(_interpolatedValue));
    _paintingController->ChangeBrushSize(_brushSize * _curveForBrushSize.At(_interpolatedValue));
    _paintingController->TextureBreakdown(_uvCordinate);
}

void PaintShooter::Drift() {
    const float progress = _interpolatedValue;
    // Falls from 1 at the start to 0 halfway, and rises back to 1 at the end.
    const float downAndUp = engine::Clamp01(std::abs(2.0f * progress - 1.0f));
    const float height = downAndUp * _uvyCordinate * _curveForDistortionOnUVY.At(progress);
    // The progress is also the blend factor, so the height hardly moves at first and follows
    // closely near the end.
    _uvy = engine::Lerp(_uvy, height, progress);
    const float jitter = engine::random::Range(-_distortionOnX, _distortionOnX);
    // The jitter is added to the starting x, so it does not build up, while the height carries
    // over from frame to frame.
    _uvCordinate = {engine::Clamp01(_uvxCordinate + jitter * _curveForDistortionOnUVX.At(progress)), _uvy};
}

}  // namespace Painting
