#pragma once

#include <string>

namespace content {

inline constexpr int kLevelCount = 11;

// `number` counts the level scenes from 1. The player's level number goes on growing when they repeat.
std::string LevelSceneName(int number);
void BuildLevelScene(int number);

}  // namespace content
