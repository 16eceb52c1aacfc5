#pragma once

#include <span>
#include <string>

#include "content/levels/level_plan.h"

namespace content {

// `number` counts the level scenes from 1. The player's level number goes on growing when they repeat.
std::string LevelSceneName(int number);
/// `settings` are those of every level in order, which share out the music; without them the level has its
/// own.
void BuildLevelScene(int number, const LevelPlan& plan, std::span<const Landscape> settings = {});

}  // namespace content
