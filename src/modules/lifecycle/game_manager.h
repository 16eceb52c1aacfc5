#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/events/game_event.h"
#include "foundation/values/scene_reference.h"

class CurrencyDataManager;
class LevelDataManager;

namespace Shared {

/// Lives for the whole run. It owns the channels on which scenes and levels are announced, knows whether a
/// level is being played, and loads the saved currency and level data.
class GameManager : public GameEventListener {
public:
    using Channel = std::shared_ptr<GameEvent>;

    /// The resource that holds the `engine::ObjectTemplate` of the manager.
    static constexpr std::string_view kTemplateName = "GameManager";
    static inline engine::Ref<GameManager> Instance;

    bool _createInstanceOnGameStart = true;
    /// Loads `_splashScreen` on the first frame if the game was started in another scene.
    bool _enforceVisitOnSplashScreen = true;
    SceneReference _splashScreen;
    engine::Ref<CurrencyDataManager> _currencyDataManager;
    std::shared_ptr<LevelDataManager> _levelDataManager;
    Channel _OnDataLoadedEvent = std::make_shared<GameEvent>("OnDataLoaded");
    Channel _OnSceneLoadBeginEvent = std::make_shared<GameEvent>("OnSceneLoadBegin");
    Channel _OnSceneLoadedEvent = std::make_shared<GameEvent>("OnSceneLoaded");
    Channel _OnLevelStartedEvent = std::make_shared<GameEvent>("OnLevelStarted");
    Channel _OnLevelCompleteEvent = std::make_shared<GameEvent>("OnLevelComplete");
    Channel _OnLevelFailedEvent = std::make_shared<GameEvent>("OnLevelFailed");

    /// The start hook: makes the manager from its template, loads the saved data and announces that.
    static void OnGameStart();

    /// True from the end of a level-started raise to the end of a level-complete or level-failed one.
    bool IsPlayingTheLevel() const { return isPlayingTheLevel; }

    bool CreateInstanceOnGameStart() const { return _createInstanceOnGameStart; }
    engine::Ref<CurrencyDataManager> CurrencyDataManagerReference() const { return _currencyDataManager; }
    const std::shared_ptr<LevelDataManager>& LevelDataManagerReference() const { return _levelDataManager; }
    void SetLevelDataManager(std::shared_ptr<LevelDataManager> levelDataManager);

    const Channel& OnDataLoadedEvent() const { return _OnDataLoadedEvent; }
    const Channel& OnSceneLoadBeginEvent() const { return _OnSceneLoadBeginEvent; }
    const Channel& OnSceneLoadedEvent() const { return _OnSceneLoadedEvent; }
    const Channel& OnLevelStartedEvent() const { return _OnLevelStartedEvent; }
    const Channel& OnLevelCompleteEvent() const { return _OnLevelCompleteEvent; }
    const Channel& OnLevelFailedEvent() const { return _OnLevelFailedEvent; }

    /// Raises the channel, or logs an error when there is none.
    static void Raise(const Channel& channel);

    /// Loads in the background, between raises of the two scene channels, and then calls `OnSceneLoaded`.
    /// Neither the progress callback nor the delay has any effect.
    void LoadScene(const SceneReference& sceneReference, std::function<void(float)> OnLoadingProgress = {},
                   std::function<void()> OnSceneLoaded = {}, float initialDelayToInvokeOnSceneLoaded = 0.0f);
    /// Loads the level at the saved index. Neither the ad switch nor the delay has any effect.
    void LoadNextLevel(bool showAdOnLoad = false, std::function<void()> OnSceneLoaded = {},
                       float initialDelay = 0.0f);
    /// Counts the current level as completed.
    void SkipLevel(bool loadLevel);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void LoadData();
    bool HasLevelData() const;
    void SetPlayingTheLevel();
    void SetNotPlayingTheLevel();
    engine::Routine LoadSceneAsyn(std::string sceneName, std::function<void()> OnSceneLoaded);

    bool isPlayingTheLevel = false;
    bool _hasVisitedSplashScreen = false;
};

}  // namespace Shared
