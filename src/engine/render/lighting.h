#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

struct SunSettings {
    Color color = Color::Hex(0xFFEBC4);
    /// At 1, under the default ambient light, a surface that faces the sun shows about its own colour.
    float intensity = 1.0f;
    /// World units ahead of the camera within which shadows fall; 0 for none. Shorter is sharper and cheaper.
    float shadowDistance = 45.0f;
    float shadowStrength = 1.0f;  ///< The share of the sunlight that a shadow takes away.
};

/// The light that shines along its object's forward direction. The one enabled last counts; a scene without
/// one gets the default light from above and behind the world's left, without shadows.
class Sun : public Component, public SunSettings {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct AtmosphereSettings {
    Color zenith = Color::Hex(0x6EC6FF);
    Color horizon = Color::Hex(0xDFF4FF);  ///< Also the sky below the horizon, and so the fog on the ground.
    /// The slope above the horizon at which the sky has the zenith's colour.
    float gradientHeight = 0.3f;

    Color skyLight = Color::Hex(0x919DB8);     ///< Ambient light on what faces up.
    Color groundLight = Color::Hex(0x857A70);  ///< Ambient light on what faces down.

    float fogStart = 60.0f;  ///< World units ahead of the camera.
    float fogEnd = 180.0f;   ///< Here things have melted into the sky, and beyond it they are not drawn.
};

/// A scene's sky, ambient light and fog. The one enabled last counts; a scene without one gets the defaults.
class Atmosphere : public Component, public AtmosphereSettings {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
