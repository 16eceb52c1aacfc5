#pragma once

#include "content/levels/track.h"
#include "content/models/furniture_models.h"

namespace content {

/// Sets up the plan's dominoes, crates, cones and signboards. They cost the simulation nothing until the
/// vehicle is upon them, and are too light to slow it.
void AddProps(const LevelPlan& plan, const Track& track);

/// What a signboard at this distance along the track shows: the next obstacle within sight or, when a
/// ramp comes first, the danger on the far side of it; without either, the way the road bends.
RoadSign SignAt(float at, const LevelPlan& plan, const Track& track);

}  // namespace content
