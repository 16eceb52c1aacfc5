#pragma once

#include <vector>

#include "foundation/levels/game_level_manager.h"

/// A scene for each level. The build list holds the splash and the tutorial, if any, and then the level
/// scenes, which loop.
class LevelMan final : public GameLevelManager {
public:
    int levelCount = 0;  ///< Without the tutorial; 0 never loops.
    bool hasTutorialLevel = false;
    bool hasSplashScreen = true;

protected:
    int GetBuildIndexForLevelIndex(int levelIndex) const override;
    void LoadLevelContent(int index) override;
};

/// Several levels in each scene. The scenes follow the boot scene in the build list, and loop.
class ComboLevelMan final : public GameLevelManager {
public:
    std::vector<int> levelsPerScene;

    int SceneOffset = -1;  ///< Which of its scene's levels the current one is, from 0.

protected:
    int GetBuildIndexForLevelIndex(int levelIndex) const override { return Locate(levelIndex).scene; }
    void OnAwake() override;
    void LoadLevelContent(int index) override;

private:
    struct Location {
        int scene = 0;
        int offset = 0;
    };

    Location Locate(int levelIndex) const;

    // What `levelsPerScene` held when the manager was created.
    int gameSceneCount = 0;
    int totalLevelCount = 0;
};

/// Each level is the template resource "Levels/N", put into the one running scene. It starts with the
/// furthest level, and asks for `GameState::ReadyUp` after every load.
class TemplateLevelMan final : public GameLevelManager {
public:
    int levelCount = 1;   ///< 0 never loops.
    int levelOffset = 1;  ///< The N of the first level.

protected:
    int GetBuildIndexForLevelIndex(int levelIndex) const override {
        return WrapLevelIndex(levelIndex, levelCount);
    }
    /// Without such a template it logs an error, and the present level stays.
    void LoadLevelContent(int index) override;
    void OnFirstFrame() override;

private:
    engine::Ref<engine::SceneObject> levelTemplate;  ///< The level that stands in the scene.
};
