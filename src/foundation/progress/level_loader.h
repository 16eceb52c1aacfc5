#pragma once

/// The saved number of completed levels, and the scene that it leads to.
namespace LevelLoader {

/// The build index of the first level scene.
inline constexpr int homeScence = 1;
/// How many level scenes at the start are played only once, and left out when the list loops.
inline constexpr int skipLoop = 1;

/// The number of levels completed, read from the preferences every time. Never negative.
int LevelData();
void SetLevelData(int completed);

/// The number of the level being played, from 1. It keeps growing while the scenes repeat.
int CurrentLevel();
/// The build index of the current level's scene, or -1 when the build list has no level.
int LevelToLoad();

void IncreaseLevelNumber();

// Each of these asks for the scene of the current level; none of them changes the count.
void LoadLevel();
void NextLevel();
void RestartLevel();

}  // namespace LevelLoader
