/*
 * Brings one manager to life from a template at game start, has it load the saved data, and then
 * announces scene loads and tracks whether a level is being played. Level calls ask the level data
 * manager for a level and pass its scene to LoadScene, which raises the begin channel and leaves
 * the waiting to a coroutine. The playing flag follows the three level channels, to which the
 * manager listens while enabled.
 */
#include "modules/lifecycle/game_manager.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/project.h"
#include "engine/scene/scene.h"
#include "foundation/helpers/single_instance.h"
#include "modules/lifecycle/currency_data_manager.h"
#include "modules/lifecycle/level_data_manager.h"

namespace Shared {
namespace {

constexpr int kTargetFrameRate = 120;

bool Exists(const GameManager::Channel& channel) {
    if (!channel) engine::log::Error("The GameManager lacks one of its channels");
    return channel != nullptr;
}

void LogPlaying(bool playing) {
    engine::log::Info(engine::Format("IsPlayingTheLevel = {0}", playing));
}

}  // namespace

void GameManager::OnGameStart() {
    const auto* managerTemplate = engine::FindResource<engine::ObjectTemplate>(kTemplateName);
    const auto prototype = managerTemplate ? managerTemplate->Prototype().Get<GameManager>() : nullptr;
    if (!prototype) {
        engine::log::Error("There is no template named {} with a manager on it", kTemplateName);
        return;
    }
    // The prototype itself says whether an instance is wanted, so nothing is instantiated when its
    // switch is off.
    if (prototype->CreateInstanceOnGameStart()) managerTemplate->Instantiate().Get<GameManager>()->LoadData();
}

void GameManager::SetLevelDataManager(std::shared_ptr<LevelDataManager> levelDataManager) {
    _levelDataManager = std::move(levelDataManager);
}

void GameManager::Raise(const Channel& channel) {
    if (Exists(channel)) channel->Raise();
}

void GameManager::LoadScene(const SceneReference& sceneReference, std::function<void(float)>,
                            std::function<void()> OnSceneLoaded, float) {
    Raise(_OnSceneLoadBeginEvent);
    StartRoutine(LoadSceneAsyn(sceneReference.SceneName(), std::move(OnSceneLoaded)));
}

void GameManager::LoadNextLevel(bool, std::function<void()> OnSceneLoaded, float) {
    if (!HasLevelData()) return;
    const auto level = _levelDataManager->SavedLevel();
    if (!level) return;
    // The title gets the running number over all loops, not the place in the list: with 5 levels,
    // saved index 2 and one finished loop it is 2 + 5 * 1 + 1 = 8.
    _levelDataManager->SetCurrentLevelInformation(_levelDataManager->GetInGameSceneSequenceIndex(), level);
    LoadScene(level->LevelScene(), {}, std::move(OnSceneLoaded));
}

void GameManager::SkipLevel(bool loadLevel) {
    if (!HasLevelData()) return;
    // Progress moves on first, and that replaces the current level, so the scene loaded below is
    // the next level's and not that of the one being skipped.
    _levelDataManager->UpdateLevelProgressionDataOnLevelComplete();
    const auto& level = _levelDataManager->CurrentLevelData();
    if (loadLevel && level) LoadScene(level->LevelScene());
}

void GameManager::OnCreate() {
    engine::time::SetTargetFrameRate(kTargetFrameRate);
    BecomeLastingInstance(Instance, *this);
}

void GameManager::OnEnable() {
    // Registers under `this`, the same key by which OnDisable takes the responses off again. A
    // null channel is logged and left out.
    const auto listen = [this](const Channel& channel, void (GameManager::*response)()) {
        if (Exists(channel)) channel->RegisterEvent(this, std::bind_front(response, this));
    };
    listen(_OnLevelStartedEvent, &GameManager::SetPlayingTheLevel);
    listen(_OnLevelCompleteEvent, &GameManager::SetNotPlayingTheLevel);
    listen(_OnLevelFailedEvent, &GameManager::SetNotPlayingTheLevel);
}

void GameManager::OnFirstFrame() {
    if (Instance.Get() != this || !_enforceVisitOnSplashScreen || _hasVisitedSplashScreen) return;
    _hasVisitedSplashScreen = true;
    if (engine::scenes::Active().Name() != _splashScreen.SceneName()) _splashScreen.LoadScene();
}

void GameManager::OnDisable() {
    for (const Channel& channel : {_OnLevelStartedEvent, _OnLevelCompleteEvent, _OnLevelFailedEvent}) {
        if (channel) channel->UnregisterEvent(this);
    }
}

void GameManager::LoadData() {
    if (_currencyDataManager) {
        _currencyDataManager->Initialize();
    } else {
        engine::log::Error("The GameManager has no CurrencyDataManager");
    }

    // Without level data neither channel is raised. With it, both wait for the callback, by which
    // time the currency data has been told to initialize.
    if (!HasLevelData()) return;
    _levelDataManager->Initialization({this, [this] {
                                           Raise(_OnDataLoadedEvent);
                                           Raise(_OnSceneLoadedEvent);
                                       }});
}

bool GameManager::HasLevelData() const {
    if (!_levelDataManager) engine::log::Error("The GameManager has no LevelDataManager");
    return _levelDataManager != nullptr;
}

void GameManager::SetPlayingTheLevel() {
    LogPlaying(isPlayingTheLevel = true);
}

void GameManager::SetNotPlayingTheLevel() {
    LogPlaying(isPlayingTheLevel = false);
}

// Name and callback are taken by value because the coroutine can outlive the call that starts it,
// and references could dangle after the first wait. A null load ends it with neither the loaded
// event nor the callback.
engine::Routine GameManager::LoadSceneAsyn(std::string sceneName, std::function<void()> OnSceneLoaded) {
    const std::shared_ptr<engine::SceneLoad> load = engine::scenes::LoadInBackground(sceneName);
    if (!load) co_return;
    while (!load->IsDone()) co_await engine::NextFrame();

    Raise(Instance->_OnSceneLoadedEvent);
    if (OnSceneLoaded) OnSceneLoaded();
}

}  // namespace Shared
