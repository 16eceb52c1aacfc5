/*
 * Turns the saved count of completed levels into a scene to load. The count is read from the
 * preferences on each call, and the load functions never change it, so IncreaseLevelNumber has to
 * run before NextLevel for the game to move on.
 */
#include "foundation/progress/level_loader.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace LevelLoader {
namespace {

constexpr std::string_view kKey = "关卡";
/// Leaves room for the level number, which is one more.
constexpr int kMostCompleted = std::numeric_limits<int>::max() - 1;

}  // namespace

int LevelData() {
    return std::clamp(engine::Prefs().GetInt(kKey), 0, kMostCompleted);
}

void SetLevelData(int completed) {
    engine::Prefs().SetInt(kKey, completed);
}

int CurrentLevel() {
    return LevelData() + 1;
}

int LevelToLoad() {
    const int numOfLevel = engine::scenes::CountInBuildList() - homeScence;
    if (numOfLevel <= 0) return -1;

    const int completed = LevelData();
    if (completed < numOfLevel) return homeScence + completed;

    // A lone level can't be skipped, as that would leave nothing to loop over and a modulo by
    // zero.
    const int skipped = numOfLevel > skipLoop ? skipLoop : 0;
    // With 4 level scenes, counts 0 to 3 give scenes 1 to 4. Count 4 gives 1 + 1 + (4 - 1) % 3 =
    // 2, and so does count 7.
    return homeScence + skipped + (completed - skipped) % (numOfLevel - skipped);
}

void IncreaseLevelNumber() {
    SetLevelData(LevelData() + 1);
}

void LoadLevel() {
    const int buildIndex = LevelToLoad();
    if (buildIndex < 0) {
        engine::log::Error("The build list has no level scene");
        return;
    }
    engine::scenes::Load(buildIndex);
}

void NextLevel() {
    LoadLevel();
}

void RestartLevel() {
    LoadLevel();
}

}  // namespace LevelLoader
