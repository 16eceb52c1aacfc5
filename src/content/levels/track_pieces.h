#pragma once

#include "content/levels/track.h"

namespace content {

/// Puts the finish on the track, and the plan's hazards, pads, ramps and bumps.
void PlaceThings(const LevelPlan& plan, const Track& track);

}  // namespace content
