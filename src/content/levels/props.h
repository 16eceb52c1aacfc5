#pragma once

#include "content/levels/track.h"

namespace content {

/// Sets up the plan's dominoes, crates, cones and signboards. They cost the simulation nothing until the
/// vehicle is upon them, and are too light to slow it.
void AddProps(const LevelPlan& plan, const Track& track);

}  // namespace content
