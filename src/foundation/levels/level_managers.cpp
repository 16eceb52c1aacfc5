/*
 * Offers three ways from a level index to a load: a scene for each level, several levels in a
 * scene, or a template put into the running scene. The number that `GetBuildIndexForLevelIndex`
 * hands to `LoadLevelContent` differs with the class: a build index, a place in `levelsPerScene`,
 * or a template number before its offset.
 */
#include "foundation/levels/level_managers.h"

#include <numeric>

#include "engine/scene/object_template.h"
#include "engine/scene/project.h"
#include "engine/scene/scene.h"
#include "foundation/helpers/string_extender.h"
#include "foundation/levels/game_state_manager.h"

namespace {

void LogLoad(int index, int levelCount) {
    StringExtender::Debug(engine::Format("Was Here {0}/{1} ", index, levelCount), "$FF00FF");
}

}  // namespace

int LevelMan::GetBuildIndexForLevelIndex(int levelIndex) const {
    const int firstScene = hasSplashScreen ? 1 : 0;
    if (!hasTutorialLevel) return firstScene + WrapLevelIndex(levelIndex, levelCount);
    // The tutorial stays out of the loop. With a splash and 3 levels, index 0 gives scene 1, index
    // 1 gives scene 2, and index 4 wraps to scene 2 again.
    return levelIndex == 0 ? firstScene : firstScene + 1 + WrapLevelIndex(levelIndex - 1, levelCount);
}

void LevelMan::LoadLevelContent(int index) {
    LogLoad(index, levelCount);
    engine::scenes::Load(index);
}

void ComboLevelMan::OnAwake() {
    gameSceneCount = static_cast<int>(levelsPerScene.size());
    totalLevelCount = std::accumulate(levelsPerScene.begin(), levelsPerScene.end(), 0);
    // Set by hand once, as the listener hears only later changes. `Locate` needs both counts
    // above.
    SceneOffset = Locate(Current()).offset;
    currentLevelIndex->onValueUpdated.Add(this, [this](int index) { SceneOffset = Locate(index).offset; });
}

void ComboLevelMan::LoadLevelContent(int index) {
    Log(engine::Format("Was Here ({0}, {1}) /{2} ", index, SceneOffset, totalLevelCount));
    engine::scenes::Load(index + 1);
}

ComboLevelMan::Location ComboLevelMan::Locate(int levelIndex) const {
    int offset = WrapLevelIndex(levelIndex, totalLevelCount);
    // With {3, 2}, index 4 is not below 3, so 1 remains, which gives scene 1, offset 1.
    for (int scene = 0; scene < gameSceneCount; ++scene) {
        if (offset < levelsPerScene[scene]) return {scene, offset};
        offset -= levelsPerScene[scene];
    }
    // Reached, for example, when the list is empty.
    engine::log::Error("Unknown Situation");
    return {};
}

void TemplateLevelMan::LoadLevelContent(int index) {
    LogLoad(index, levelCount);
    const std::string name = engine::Format("Levels/{0}", index + levelOffset);
    const auto* level = engine::FindResource<engine::ObjectTemplate>(name);
    if (!level) return engine::log::Error("There is no template named {}", name);

    engine::Destroy(levelTemplate);
    levelTemplate = level->Instantiate();
}

void TemplateLevelMan::OnFirstFrame() {
    // A duplicate lives until the end of its first frame.
    if (Instance.Get() != this) return;
    // Added before the load, which raises the event before it returns.
    onLevelLoaded().Add(this, [](int) { GameStateManager::RequestSwitch(GameState::ReadyUp); });
    LoadLatest();
}
