#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// A ripple that spreads through the vehicle from one wheel's impact.
struct BounceWave {
    glm::vec2 origin;  ///< x and z among the parts.
    float iniA = 0.0f;
    float A = 0.0f;  ///< The amplitude now.
    float impactTime = 0.0f;
};

/// Makes the vehicle's body parts wobble after its wheels have hit something. It is only for show.
class CarBounceController : public engine::Component {
public:
    /// Game seconds after the launch in which the vehicle settles, and impacts are ignored.
    static constexpr float BOUNCE_BLOCK_TIME = 0.5f;

    float tireCountAveragingPower = 0.5f;  ///< At 1, twice the wheels make waves half as high.
    float baseAmplitudeMult = 2.0f;
    float maxAmplitude = 2.0f;       ///< A greater impact counts as this one.
    float minAmplitude = 0.5f;       ///< A smaller one is ignored.
    float amplitudeHalfLife = 1.0f;  ///< Game seconds.
    float discardApmlitude = 0.1f;   ///< A wave ends below this.
    float waveSpeed = 1.0f;          ///< Units a second.
    float lambda = 1.0f;             ///< The wavelength.

    engine::Event<> onBounceUpdate;  ///< Raised every frame, once the waves have moved.

    void ReportNewImpact(glm::vec3 point, float startAmplitude);
    /// How far the waves lift a point among the parts.
    float GetParticleOffset(glm::vec3 point, float stiffness) const;

private:
    void OnFrame() override;

    std::vector<BounceWave> waves;
};
