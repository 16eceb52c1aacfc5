#pragma once

#include <string>

namespace content {

struct LevelPlan;

// `number` counts the level scenes from 1. The player's level number goes on growing when they repeat.
std::string LevelSceneName(int number);
void BuildLevelScene(int number, const LevelPlan& plan);

}  // namespace content
