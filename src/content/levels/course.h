#pragma once

#include "content/levels/track.h"

namespace engine {
class ScenePath;
}

namespace content {

/// Builds a level's world, bare of what stands on the road: daylight, road, walls, land and scenery, with
/// their colliders and navigation surface. Returns the track's path.
engine::ScenePath& BuildCourse(const LevelPlan& plan, const Track& track);

}  // namespace content
