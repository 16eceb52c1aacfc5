/*
 * Makes one object that carries both the sun and the atmosphere, tilts it to aim the light, and
 * takes the sky's two colours from the given setting.
 */
#include "content/scenes/daylight.h"

#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"

namespace content {

engine::SceneObject& AddDaylight(const palette::Setting& setting) {
    engine::SceneObject& daylight = engine::CreateObject("Daylight");
    daylight.GetTransform().SetLocalEuler({50, -35, 0});
    daylight.Add<engine::Sun>();

    auto& atmosphere = daylight.Add<engine::Atmosphere>();
    atmosphere.zenith = setting.zenith;
    atmosphere.horizon = setting.horizon;
    return daylight;
}

}  // namespace content
