#pragma once

#include "content/levels/track.h"

namespace engine {
class Transform;
}

namespace content {

/// Adds the level's zombies, in groups that sleep until the vehicle nears, and the registry that sets them on
/// it. The scene needs a `CarForwardPointController`.
void AddZombies(const LevelPlan& plan, const Track& track, engine::Transform& vehicle);

}  // namespace content
