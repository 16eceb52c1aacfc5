/*
 * Keeps two saved level indices and turns the current one into an item of the tutorial or level
 * list, whose scene it then loads. The index functions work on the save alone, while loads by
 * index need the manager in `Instance`. Moving on writes the save first, and the load then reads
 * the index back from it.
 */
#include "foundation/levels/content_based_level_manager.h"

#include <algorithm>
#include <limits>

#include "foundation/helpers/string_extender.h"
#include "foundation/persistence/hard_data.h"

namespace {

// A build index, counted from 0, so the scene has to keep the third place in the build list.
constexpr int kGarageScene = 2;

engine::Static<TROV::HardData<int>> currentLevelIndexHD([] {
    return TROV::HardData("currentLevelIndex", 0);
});
engine::Static<TROV::HardData<int>> latestLevelIndexHD([] { return TROV::HardData("latestLevelIndex", 0); });

/// A damaged save could hold any number. Read so, the level after an index is an int too. One below 0 has no
/// content, and says so when it is loaded.
int WithRoomForTheNext(int saved) {
    return std::min(saved, std::numeric_limits<int>::max() - 1);
}

void Announce(std::string_view pattern, const LevelContentMapItem& item) {
    // An item may lack a template: the line then ends in an empty name, and its scene is loaded
    // all the same.
    const std::string name = item.contentTemplate ? item.contentTemplate.Name() : "";
    StringExtender::Debug(engine::Format(pattern, ContentBasedLevelManager::CurrentLevelIndex() + 1, name),
                          engine::colors::kYellow);
}

}  // namespace

int ContentBasedLevelManager::CurrentLevelIndex() {
    return WithRoomForTheNext(currentLevelIndexHD->value());
}
void ContentBasedLevelManager::SetCurrentLevelIndex(int index) {
    currentLevelIndexHD->SetValue(index);
}

int ContentBasedLevelManager::LatestLevelIndex() {
    return WithRoomForTheNext(latestLevelIndexHD->value());
}
void ContentBasedLevelManager::SetLatestLevelIndex(int index) {
    latestLevelIndexHD->SetValue(index);
}

void ContentBasedLevelManager::IncreaseGameLevel() {
    SetCurrentLevelIndex(CurrentLevelIndex() + 1);
    // Replaying does not lower the latest index: from 2 with 7 as the latest, only the current one
    // moves, to 3. From 7 and 7, both become 8.
    if (CurrentLevelIndex() >= LatestLevelIndex()) SetLatestLevelIndex(CurrentLevelIndex());
}

const LevelContentMapItem* ContentBasedLevelManager::SelectedContent() const {
    if (!HasInstance() || Instance->stayInThisLevel) return nullptr;
    const int index = CurrentLevelIndex();
    if (index >= 0 && index < TutorialCount()) return &tutorialLevelContentMap[index];
    // The index is past the tutorials here, so the remainder is not negative, and the count was
    // checked to avoid dividing by zero. With 2 tutorials and 3 levels, index 2 gives item 0 and
    // index 6 gives (6 - 2) % 3 = 1.
    if (index >= 0 && LevelCount() > 0) return &levelContentMap[(index - TutorialCount()) % LevelCount()];
    engine::log::Error("There is no content for level index {}", index);
    return nullptr;
}

void ContentBasedLevelManager::LoadNextLevel() {
    // Tests `Instance` itself, so that a missing manager is logged once, by the load below.
    if (Instance && !Instance->stayInThisLevel) IncreaseGameLevel();
    LoadCurrentLevel();
}

void ContentBasedLevelManager::LoadCurrentLevel() {
    if (!HasInstance()) return;
    if (Instance->stayInThisLevel) {
        engine::scenes::Load(engine::scenes::Active().Name());
    } else if (const LevelContentMapItem* item = Instance->SelectedContent()) {
        Announce("Loading Level {0} :: Content=> {1}", *item);
        engine::scenes::Load(item->sceneIndex);
    }
}

void ContentBasedLevelManager::LoadLevelDirect(int levelIndex) {
    // The latest index is left alone, so a jump ahead does not by itself change where
    // `FirstLoadAsync` resumes.
    if (Instance && levelIndex >= 1) SetCurrentLevelIndex(levelIndex);
    LoadCurrentLevel();
}

std::shared_ptr<engine::SceneLoad> ContentBasedLevelManager::FirstLoadAsync() {
    if (!HasInstance()) return nullptr;
    if (Instance->stayInThisLevel) return engine::scenes::LoadInBackground(engine::scenes::Active().Name());

    // Has to come before `SelectedContent`, which reads the current index from the save.
    SetCurrentLevelIndex(LatestLevelIndex());
    const LevelContentMapItem* item = Instance->SelectedContent();
    if (!item) return nullptr;
    Announce("Loading Level {0}:: Content=> {1}", *item);
    return engine::scenes::LoadInBackground(item->sceneIndex);
}

void ContentBasedLevelManager::LoadGarage() {
    engine::scenes::Load(kGarageScene);
}

std::string ContentBasedLevelManager::GetDisplayTextForLevelNumber() {
    return engine::Format("关卡 {0}", CurrentLevelIndex() + 1);
}

void ContentBasedLevelManager::OnCreate() {
    // A second manager removes its own object and leaves `Instance` as it was. Nothing may touch
    // this component after that call.
    if (Instance) return engine::DestroyNow(Owner());
    Instance = this;
}

// Logs on failure, so call it only where a missing manager is an error.
bool ContentBasedLevelManager::HasInstance() {
    if (!Instance) engine::log::Error("There is no ContentBasedLevelManager in the scene");
    return bool(Instance);
}
