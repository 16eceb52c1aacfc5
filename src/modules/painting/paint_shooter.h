#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace Painting {

class PaintingController;

/// Paints a stroke by itself, as of thrown paint that runs. All its curves are read by the shot's progress.
class PaintShooter : public engine::Component {
public:
    engine::Ref<PaintingController> _paintingController;
    float _maxProgression = 1.0f;         ///< The progress at which a shot ends.
    float _durationForTransition = 1.0f;  ///< Game seconds for the progress to reach 1.
    engine::Gradient _colorGradient;
    float _paintShootingInterval = 0.0167f;  ///< Game seconds between two stamps.
    float _distortionOnX = 0.1f;             ///< The widest jitter to either side, in texture coordinates.
    engine::Curve _curveForDistortionOnUVX;
    engine::Curve _curveForDistortionOnUVY;
    float _brushSize = 0.1f;
    engine::Curve _curveForBrushSize;

    /// Ignored while a shot runs, unless forced. A looping shot ends like any other, but does not call back.
    void Shoot(glm::vec2 uv, bool looping = false, bool forceReset = false,
               engine::Listener<> OnPaintShootingDone = {});
    void Stop(bool invokeOnStopCallback);
    bool CanShoot() const { return !_isPaintShootingControllerRunning; }

    /// Shots start at this fraction of the colour's brightness, and end at the colour itself.
    void ChangeColor(engine::Color color, float saturation);
    void ChangeColor(engine::Gradient gradient) { _colorGradient = std::move(gradient); }

    static float Remap(float value, float inputMin, float inputMax, float outputMin, float outputMax);

protected:
    void OnFrame() override;

private:
    void Stamp() const;
    void Drift();

    glm::vec2 _uvCordinate;  ///< Where the next stamp goes.
    // Where the shot started.
    float _uvxCordinate = 0.5f;
    float _uvyCordinate = 0.5f;
    float _uvy = 0.0f;                ///< The height that the stamps drift to.
    float _interpolatedValue = 0.0f;  ///< The shot's progress, from 0; it may pass 1.
    bool _isPaintShootingControllerRunning = false;
    bool _isLooping = false;
    float _remainingTimeForTransition = 0.0f;
    float _remainingTimeForPaintShooting = 0.0f;
    engine::Listener<> _OnPaintShootingDone;
};

}  // namespace Painting
