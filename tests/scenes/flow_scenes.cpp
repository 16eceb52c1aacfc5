/*
 * Starts the whole game with local services and brings it to a chosen screen. Most scenes add a
 * start hook that runs a routine: it speeds up time, waits for the level to be ready, calls the
 * scene's stage function and then restores normal speed. The splash scene instead wraps the first
 * scene's build function.
 */
#include "scenes/flow_scenes.h"

#include "content/project.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/flow/boot_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_handler.h"
#include "modules/lifecycle/game_manager.h"
#include "sdk/ads/max_man.h"

namespace test {
namespace {

constexpr float kHurry = 6.0f;
constexpr float kSettleTime = 3.5f;

using Stage = void (*)(LevelManager& level);

engine::EngineSettings Game() {
    return {.project = content::MakeProject(), .services = content::MakeLocalServices()};
}

engine::Routine HurryTo(Stage stage) {
    engine::time::SetScale(kHurry);
    // The instance is tested first, since it may not exist yet while scenes are still loading.
    while (!LevelManager::Instance || !LevelManager::Instance->LevelInitialized())
        co_await engine::NextFrame();
    stage(*LevelManager::Instance);
    // The fast clock runs on for a while after the stage function, so that what it opened has time
    // to settle.
    co_await engine::Seconds(kSettleTime);
    engine::time::SetScale(1.0f);
}

engine::EngineSettings GameAt(Stage stage) {
    engine::EngineSettings settings = Game();
    settings.project.startHooks.emplace_back([stage] { engine::StartFreeRoutine(HurryTo(stage)); });
    return settings;
}

UIHandler& InMidRace(UIHandler& hud) {
    hud.ShowProgressBar();
    hud.ShowResetButton();
    hud.UpdateProgressBar(0.6f);
    return hud;
}

}  // namespace

Shared::GameManager& AddGameManager() {
    auto& manager = engine::CreateObject("Manager").Add<Shared::GameManager>();
    manager._enforceVisitOnSplashScreen = false;
    return manager;
}

engine::EngineSettings SplashScene() {
    engine::EngineSettings settings = Game();
    std::function<void()>& build = settings.project.buildList.front().build;
    // The capture copies the old function before the assignment replaces it. Capturing the
    // reference would make the new function call itself endlessly.
    build = [buildBootScene = build] {
        buildBootScene();
        engine::FindFirst<BootScript>()->SetEnabled(false);
    };
    return settings;
}

engine::EngineSettings StuckScene() {
    return GameAt([](LevelManager& level) { InMidRace(*level.UI).ShowRestartPanel(); });
}

engine::EngineSettings DeadEndScene() {
    return GameAt([](LevelManager& level) { InMidRace(*level.UI).ShowBackToShopPanel(); });
}

engine::EngineSettings SuccessScene() {
    return GameAt([](LevelManager& level) { level.LevelCompleted(); });
}

engine::EngineSettings FailureScene() {
    return GameAt([](LevelManager& level) { level.LevelFailed(); });
}

engine::EngineSettings AdScene() {
    return GameAt([](LevelManager&) { VantorSDK::MAXMan::ShowInterstitial(); });
}

}  // namespace test
