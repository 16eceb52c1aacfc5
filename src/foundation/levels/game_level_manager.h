#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "foundation/persistence/hard_data.h"

/// The framework's saved progress through the levels. Indices count from 0 and numbers from 1; the unlocked
/// index never falls behind the current one. A subclass says what there is to load for an index.
class GameLevelManager : public engine::Component {
public:
    static constexpr int MAX_SCENE_COUNT = 1;

    /// The first one created, which is kept across scenes.
    static inline engine::Ref<GameLevelManager> Instance;

    int forceLevelNumber = 0;  ///< Above 0, it replaces the saved progress at creation.
    bool doLog = false;
    engine::Color logColor = engine::colors::kYellow;

    /// Raised with the level's number once its load has been asked for; a scene arrives later.
    static engine::Event<int>& onLevelLoaded();

    int LevelNumberCurrent() const { return Current() + 1; }
    int LevelNumberLatest() const { return Unlocked() + 1; }

    void LoadLevelOnIndex(int index);
    void LoadCurrent() { LoadLevelOnIndex(Current()); }
    void LoadLatest() { LoadLevelOnIndex(Unlocked()); }
    /// Unless forced, it logs an error and stays when the next level is not unlocked.
    void LoadNext(bool forceUnlock);
    void SetTheNextLevelAsUnlocked();
    /// Moves on to the next level without loading anything.
    void EvolveToNextLevel();

    // For buttons. Without a manager they reload the active scene.
    static void OnRestartButtonClick();
    static void OnNextButtonClick_WithForceUnlock();

protected:
    virtual int GetBuildIndexForLevelIndex(int levelIndex) const;
    /// Runs at the end of creation, on the manager that stays.
    virtual void OnAwake() {}
    /// `index` is what `GetBuildIndexForLevelIndex` gave.
    virtual void LoadLevelContent(int index);

    int ExecutionOrder() const override { return -100000; }
    void OnCreate() final;

    int Current() const { return Playable(currentLevelIndex.value()); }
    int Unlocked() const { return Playable(lastUnlockedIndex.value()); }
    void Log(std::string_view text) const;

    // These exist from creation on, and never on a duplicate.
    std::optional<TROV::HardData<int>> currentLevelIndex;
    std::optional<TROV::HardData<int>> lastUnlockedIndex;

private:
    /// A damaged save could hold any number. Read so, an index has a level, and the one after it too.
    static int Playable(int saved) { return std::clamp(saved, 0, std::numeric_limits<int>::max() - 1); }

    void SetCurrentLevelIndex(int updatedIndex);
    void IncrementCurrentIndex();
};

/// The remainder with the sign of `index`; a `count` of 0 does not wrap.
constexpr int WrapLevelIndex(int index, int count) {
    return count == 0 ? index : index % count;
}
