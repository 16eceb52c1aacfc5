#pragma once

#include <vector>

#include "content/levels/level_plan.h"
#include "content/models/palette.h"
#include "engine/render/lighting.h"

namespace content {

/// One corner of the outline of a wall, which is swept along both edges of the road.
struct WallCorner {
    float outward;  ///< From the edge of the road.
    float height;
    /// The face that ends at this corner has these colours in turn.
    engine::Color colors[2] = {};
};

/// What a wall has besides its outline.
enum class WallDressing {
    Fence,    ///< Posts and rails in front of it; its faces are mottled.
    Rock,     ///< Its corners wander, and its faces are mottled.
    Barrier,  ///< It stands in panels with joints between them.
};

/// Everything that tells one landscape from another, apart from its scenery.
struct LandscapeStyle {
    palette::Setting colors;
    engine::Color highGround;
    float hillHeight;
    engine::Color centreLine;
    engine::Color kerb;  ///< Takes turns with white.
    std::vector<WallCorner> wall;
    WallDressing wallDressing;
    /// Of fence posts and rails, of the boulders on rock, or of the joints between panels.
    engine::Color wallTrim;

    engine::SunSettings sun;
    glm::vec3 sunEuler;
    engine::Color skyLight;
    engine::Color groundLight;
};

const LandscapeStyle& StyleOf(Landscape landscape);

/// Gives the scene the landscape's sun, sky and fog.
void AddDaylight(Landscape landscape);

}  // namespace content
