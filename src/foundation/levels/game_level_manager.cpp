/*
 * Moves a saved pair of level indices, the current and the unlocked one, and loads what belongs to
 * the current one. Loads by index run through `LoadLevelOnIndex`, which stores the index, has the
 * subclass map and load it, and then raises the event.
 */
#include "foundation/levels/game_level_manager.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "foundation/helpers/single_instance.h"
#include "foundation/helpers/string_extender.h"

namespace {

engine::Static<engine::Event<int>> levelLoaded;

void ReloadActiveScene() {
    engine::scenes::Load(engine::scenes::Active().BuildIndex());
}

}  // namespace

engine::Event<int>& GameLevelManager::onLevelLoaded() {
    return *levelLoaded;
}

void GameLevelManager::LoadLevelOnIndex(int index) {
    // Stored first, because the event's level number is read back from it, and `ComboLevelMan`
    // follows its changes.
    SetCurrentLevelIndex(index);
    LoadLevelContent(GetBuildIndexForLevelIndex(index));
    onLevelLoaded().Raise(LevelNumberCurrent());
}

void GameLevelManager::LoadNext(bool forceUnlock) {
    // At current 4 and unlocked 4 this refuses. `SetTheNextLevelAsUnlocked` would first make it 5,
    // whereas a forced call lets the increment raise it.
    if (!forceUnlock && Unlocked() <= Current()) {
        engine::log::Error(
            "Next level unlock not recorded. try forceUnlock=true if you dont plan to unlock manually ");
        return;
    }
    IncrementCurrentIndex();
    LoadCurrent();
}

void GameLevelManager::SetTheNextLevelAsUnlocked() {
    // Acts only at the furthest level, so a second call, or a replay of an earlier level, unlocks
    // nothing more.
    if (Unlocked() == Current()) lastUnlockedIndex->SetValue(Current() + 1);
}

void GameLevelManager::EvolveToNextLevel() {
    IncrementCurrentIndex();
    Log(engine::Format("levelEvolvedTo {0} last: {1}", Current(), Unlocked()));
}

void GameLevelManager::OnRestartButtonClick() {
    if (!Instance) return ReloadActiveScene();
    Instance->LoadCurrent();
}

void GameLevelManager::OnNextButtonClick_WithForceUnlock() {
    if (!Instance) return ReloadActiveScene();
    Instance->LoadNext(/*forceUnlock=*/true);
}

int GameLevelManager::GetBuildIndexForLevelIndex(int /*levelIndex*/) const {
    engine::log::Error("Max scene count is capped at {0}", MAX_SCENE_COUNT);
    return 0;
}

void GameLevelManager::LoadLevelContent(int index) {
    engine::scenes::Load(index);
}

void GameLevelManager::OnCreate() {
    if (!BecomeLastingInstance(Instance, *this)) return;

    currentLevelIndex.emplace("CURRENT_LEVEL_INDEX", 0);
    lastUnlockedIndex.emplace("LAST_UNLOCKED_INDEX", 0);
    // Both are written directly, since `SetCurrentLevelIndex` can only raise the unlocked index:
    // forcing level 3 over a save at index 9 has to bring both down to 2.
    if (forceLevelNumber > 0) {
        lastUnlockedIndex->SetValue(forceLevelNumber - 1);
        currentLevelIndex->SetValue(forceLevelNumber - 1);
    }
    OnAwake();
}

void GameLevelManager::Log(std::string_view text) const {
    if (doLog) StringExtender::Debug(text, logColor);
}

void GameLevelManager::SetCurrentLevelIndex(int updatedIndex) {
    currentLevelIndex.value().SetValue(updatedIndex);
    if (Unlocked() < Current()) lastUnlockedIndex->SetValue(Current());
}

void GameLevelManager::IncrementCurrentIndex() {
    SetCurrentLevelIndex(Current() + 1);
    Log(engine::Format("incremented to {0} last: {1}", Current(), Unlocked()));
}
