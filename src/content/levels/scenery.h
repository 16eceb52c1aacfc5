#pragma once

#include "content/levels/terrain.h"

namespace content {

/// Plants the landscape's trees, rocks and buildings on both sides of the track, the same every time.
void AddScenery(engine::SceneObject& parent, const LevelPlan& plan, const Track& track,
                const Terrain& terrain);

}  // namespace content
