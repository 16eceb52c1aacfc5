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
    _remainingTimeForPaintShooting = 0.0f;
    _remainingTimeForTransition = _durationForTransition;
    _uvCordinate = start = glm::clamp(uv, kLowestStart, 1.0f);
    _isLooping = looping;
    _isPaintShootingControllerRunning = true;
}

void PaintShooter::Stop(bool invokeOnStopCallback) {
    _isPaintShootingControllerRunning = false;
    if (invokeOnStopCallback) _OnPaintShootingDone();
}

void PaintShooter::ChangeColor(engine::Color color, float saturation) {
    const engine::Color opaque = color.WithAlpha(1.0f);
    _colorGradient = engine::Gradient::Between(opaque.Shaded(engine::Clamp01(saturation)), opaque);
}

float PaintShooter::Remap(float value, float inputMin, float inputMax, float outputMin, float outputMax) {
    return (value - inputMin) * (outputMax - outputMin) / (inputMax - inputMin) + outputMin;
}

void PaintShooter::OnFrame() {
    if (!_isPaintShootingControllerRunning) return;
    _remainingTimeForTransition -= engine::time::Delta();
    _remainingTimeForPaintShooting -= engine::time::Delta();
    const float progress = _durationForTransition > 0.0f
                               ? 1.0f - _remainingTimeForTransition / _durationForTransition
                               : _maxProgression;

    if (_remainingTimeForPaintShooting <= 0.0f) {
        Stamp(progress);
        _remainingTimeForPaintShooting = _paintShootingInterval;
    }
    Drift(progress);
    if (progress >= _maxProgression) Stop(!_isLooping);
}

void PaintShooter::Stamp(float progress) const {
    _paintingController->ChangeBrushColor(_colorGradient.At(progress));
    _paintingController->ChangeBrushSize(_brushSize * _curveForBrushSize.At(progress));
    _paintingController->TextureBreakdown(_uvCordinate);
}

void PaintShooter::Drift(float progress) {
    const float downAndUp = engine::Clamp01(std::abs(2.0f * progress - 1.0f));
    const float height = downAndUp * start.y * _curveForDistortionOnUVY.At(progress);
    const float jitter = engine::random::Range(-_distortionOnX, _distortionOnX);
    _uvCordinate = {engine::Clamp01(start.x + jitter * _curveForDistortionOnUVX.At(progress)),
                    engine::Lerp(_uvCordinate.y, height, progress)};
}

}  // namespace Painting
