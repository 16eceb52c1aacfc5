#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"

struct LevelContentMapItem {
    int levelNumber = 0;  ///< For whoever edits the list.
    engine::ObjectTemplate contentTemplate;
    int sceneIndex = 0;  ///< The build index of the scene that plays it.
};

/// A level manager over lists of content: the tutorials are played once, and then the levels loop. It goes
/// with its scene. Without a manager, or without an item for the index, a load only logs an error.
class ContentBasedLevelManager final : public engine::Component {
public:
    static inline engine::Ref<ContentBasedLevelManager> Instance;

    bool stayInThisLevel = true;  ///< Every load reloads the active scene, and no item is selected.
    std::vector<LevelContentMapItem> tutorialLevelContentMap;
    std::vector<LevelContentMapItem> levelContentMap;

    // Saved, from 0, tutorials first. They need no manager.
    static int CurrentLevelIndex();
    static void SetCurrentLevelIndex(int index);
    static int LatestLevelIndex();
    static void SetLatestLevelIndex(int index);
    static void IncreaseGameLevel();

    int TutorialCount() const { return static_cast<int>(tutorialLevelContentMap.size()); }
    int LevelCount() const { return static_cast<int>(levelContentMap.size()); }
    /// The item for the current index, or null.
    const LevelContentMapItem* SelectedContent() const;

    static void LoadNextLevel();
    static void LoadCurrentLevel();
    /// An index below 1 keeps the current one.
    static void LoadLevelDirect(int levelIndex);
    /// Resumes at the furthest level. Null when nothing is loaded.
    static std::shared_ptr<engine::SceneLoad> FirstLoadAsync();
    static void LoadGarage();

    static std::string GetDisplayTextForLevelNumber();

protected:
    int ExecutionOrder() const override { return -1000; }
    void OnCreate() override;

private:
    static bool HasInstance();
};
