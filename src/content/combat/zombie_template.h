#pragma once

#include "engine/scene/object_template.h"

namespace content {

inline constexpr int kCoinsPerZombie = 10;

/// A zombie in one of the `kZombieModelCount` outfits, on its origin. It needs a `ZombieAIController` and a
/// navigation surface, and its coin the race's HUD.
engine::ObjectTemplate ZombieTemplate(int variant);

/// Lets zombies be touched by the vehicle alone, and their ragdolls by the road and the walls alone.
void LimitWhatZombiesTouch();

}  // namespace content
