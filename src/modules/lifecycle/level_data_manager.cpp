/*
 * Keeps the player's place in the level list in saved counters and derives the current level, its
 * title and its running number from them. Completing a level moves the saved index, counts loops
 * and total completions, and clears the attempts; failing only adds an attempt. Indices are
 * checked before they reach the list.
 */
#include "modules/lifecycle/level_data_manager.h"

#include <cstdint>

#include "engine/core/maths.h"

namespace {

/// A damaged save can hold any number, so sums of saved ones stop at the ends of an int.
int Saturated(std::int64_t sum) {
    // A double holds every int exactly, so sums within the range of an int come through unchanged.
    return engine::TruncateToInt(double(sum));
}

void Increment(SavedData<int>& counter) {
    counter.SetData(Saturated(std::int64_t{counter.GetData()} + 1));
}

}  // namespace

void LevelDataManager::Initialization(engine::Listener<> OnLevelDataLoaded) {
    // Replaces the values, so references that the getters handed out earlier must not be used
    // after this.
    saved = std::make_unique<SavedValues>();
    const int index = CheckedIndex(GetSceneIndex().GetData());
    SetCurrentLevelInformation(index, LevelAt(index));
    OnLevelDataLoaded();
}

void LevelDataManager::SetCurrentLevelInformation(int index, Level levelInformation) {
    currentLevelData = std::move(levelInformation);
    sceneTitle = fmt::format("{0} {1}{2}", "SCENE", index < 10 ? "0" : "", index);
}

LevelDataManager::Level LevelDataManager::SavedLevel() {
    return LevelAt(CheckedIndex(GetSceneIndex().GetData()));
}

int LevelDataManager::GetIncrementalSceneIndex() {
    return Saturated(std::int64_t{Saved()._incrementalSceneIndex.GetData()} + 1);
}

int LevelDataManager::GetInGameSceneSequenceIndex() {
    const std::int64_t loops = GetNumberOfGameLoopComplete().GetData();
    return Saturated(GetSceneIndex().GetData() + NumberOfScene() * loops + 1);
}

void LevelDataManager::UpdateLevelProgressionDataOnLevelComplete() {
    const int current = GetSceneIndex().GetData();
    // With 5 levels, index 4 wraps to the loop start, while 3 simply becomes 4. An index below -1
    // also wraps, since adding one would leave it negative; -1 becomes 0 without counting a loop.
    const bool loops = current >= NumberOfScene() - 1 || current < -1;
    const int next = loops ? CheckedIndex(_levelStartIndexWhenLooped) : current + 1;
    GetSceneIndex().SetData(next);
    if (loops) Increment(GetNumberOfGameLoopComplete());

    SetCurrentLevelInformation(next, LevelAt(next));
    Increment(Saved()._incrementalSceneIndex);
    ResetNumberOfAttempt();
}

void LevelDataManager::UpdateLevelProgressionDataOnLevelFailed() {
    Increment(GetNumberOfAttemptOnThisLevel());
}

void LevelDataManager::ResetNumberOfAttempt() {
    GetNumberOfAttemptOnThisLevel().SetData(0);
}

LevelDataManager::SavedValues& LevelDataManager::Saved() {
    if (!saved) saved = std::make_unique<SavedValues>();
    return *saved;
}

int LevelDataManager::CheckedIndex(int index) const {
    if (index >= 0 && index < NumberOfScene()) return index;
    engine::log::Error("Level index {} is outside the list of {} levels", index, NumberOfScene());
    return 0;
}

LevelDataManager::Level LevelDataManager::LevelAt(int checkedIndex) const {
    // CheckedIndex returns 0 even for an empty list, so emptiness has to be tested here.
    return _levelDatas.empty() ? nullptr : _levelDatas[checkedIndex];
}
