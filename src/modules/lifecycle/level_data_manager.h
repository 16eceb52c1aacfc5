#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/persistence/saved_data.h"
#include "foundation/values/scene_reference.h"

namespace engine {
class Sprite;
}

/// A data asset that describes one level.
struct LevelDataAsset {
    std::string _levelName;
    SceneReference _levelScene;
    double _completionCoinReward = 0.0;

    const std::string& LevelName() const { return _levelName; }
    const SceneReference& LevelScene() const { return _levelScene; }
    double CompletionCoinReward() const { return _completionCoinReward; }

protected:
    LevelDataAsset() = default;
};

/// A data asset that lists the levels and keeps the modules' saved progress through them, which has nothing
/// to do with `LevelLoader`'s. An index outside the list is an error, and counts as the first level.
class LevelDataManager {
public:
    using Level = std::shared_ptr<const LevelDataAsset>;

    std::shared_ptr<engine::Sprite> _cashIcon;
    int _levelStartIndexWhenLooped = 0;  ///< Where play goes on after the last level.
    bool _enableTutorial = false;
    int _maxNumberOfLevelToShow = 3;
    std::vector<SceneReference> _otherScenes;
    std::vector<Level> _levelDatas;  ///< In the order of play.

    const std::shared_ptr<engine::Sprite>& CashIcon() const { return _cashIcon; }
    bool IsEnableTutorial() const { return _enableTutorial; }
    int MaxNumberOfLevelToShow() const { return _maxNumberOfLevelToShow; }
    const std::vector<SceneReference>& OthersScenes() const { return _otherScenes; }
    const std::vector<Level>& LevelDatas() const { return _levelDatas; }
    int NumberOfScene() const { return static_cast<int>(_levelDatas.size()); }

    /// Opens the saved values, picks the current level and then calls back.
    void Initialization(engine::Listener<> OnLevelDataLoaded = {});

    /// Null when there are no levels.
    const Level& CurrentLevelData() const { return currentLevelData; }
    const std::string& SceneTitle() const { return sceneTitle; }
    /// `index` is only the number in the title.
    void SetCurrentLevelInformation(int index, Level levelInformation);
    /// The level at the saved index; null when there are no levels.
    Level SavedLevel();

    SavedData<int>& GetNumberOfAttemptOnThisLevel() { return Saved().attempts; }
    SavedData<int>& GetNumberOfGameLoopComplete() { return Saved().loops; }
    SavedData<int>& GetSceneIndex() { return Saved().sceneIndex; }
    /// One more than the levels completed in all.
    int GetIncrementalSceneIndex();
    /// The current level's number, from 1, as if every loop had run through the whole list.
    int GetInGameSceneSequenceIndex();

    void UpdateLevelProgressionDataOnLevelComplete();
    void UpdateLevelProgressionDataOnLevelFailed();
    void ResetNumberOfAttempt();

protected:
    LevelDataManager() = default;

private:
    struct SavedValues {
        SavedData<int> attempts{"NUMBER_OF_ATTEMPT_PER_LEVEL", 0};
        SavedData<int> loops{"NUMBER_OF_LEVEL_LOOP_COMPLETE", 0};
        SavedData<int> _incrementalSceneIndex{"INCREMENTAL_LEVEL_INDEX", 0};
        SavedData<int> sceneIndex{"LEVEL_INDEX", 0};
    };

    SavedValues& Saved();
    int CheckedIndex(int index) const;
    Level LevelAt(int checkedIndex) const;

    std::unique_ptr<SavedValues> saved;
    Level currentLevelData;
    std::string sceneTitle;
};

/// The game's own kinds of these assets.
struct GameLevelDataAsset : LevelDataAsset {};
class GameDataManager : public LevelDataManager {};
