/*
 * Switches the level screens as the game state changes. `OnCreate` hooks up the buttons and the
 * state callbacks; from then on entering `ReadyUp` resets the title and panels, `Game` shows the
 * game panel, and `Success` or `Fail` brings its end panel after a delay. The start and continue
 * buttons do not open panels themselves but request a state, whose entry callback does the rest.
 */
#include "modules/hud/ui_man.h"

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/levels/game_level_manager.h"
#include "foundation/scheduling/centralizer.h"
#include "foundation/values/build_spec_manager.h"
#include "modules/hud/bar_ui.h"

namespace {

// Comes on top of `continuationWindowDelay`: with the default of 1.2, a creative build moves on
// 5.2 seconds after a success.
constexpr float kCreativeLinger = 4.0f;
constexpr float kFullBar = 100.0f;

// The title is empty outside gameplay builds, and also when there is no level manager, which is
// logged.
std::string TitleOfLevel() {
    if (!BuildSpecManager::isGameplay()) return {};
    if (const auto levels = GameLevelManager::Instance)
        return engine::Format("关卡 {0}", levels->LevelNumberCurrent());
    engine::log::Error("There is no GameLevelManager to name the level");
    return {};
}

}  // namespace

// The kind of build is looked up when the delay ends, not when this is called.
void UIMan::ShowSuccess() {
    const auto show = [this] {
        if (!BuildSpecManager::isCreative()) return ShowEndPanel(*successPanel, onSuccessShow);
        BehaviourExtender::Add_DelayedAct(this, &GameLevelManager::OnNextButtonClick_WithForceUnlock,
                                          kCreativeLinger);
    };
    BehaviourExtender::Add_DelayedAct(this, show, continuationWindowDelay);
}

void UIMan::ShowFail() {
    const auto show = [this] {
        // A creative build does nothing here after a fail, so the game panel stays as it is.
        if (!BuildSpecManager::isCreative()) ShowEndPanel(*failPanel, onFailShow);
    };
    BehaviourExtender::Add_DelayedAct(this, show, continuationWindowDelay);
}

void UIMan::EnableProgression(float /*progress*/) {
    if (BuildSpecManager::isCreative()) return;
    progressionBar->Owner().SetActive(true);
    progressionBar->LoadValue(0.0f, kFullBar, /*instant=*/true);
}

void UIMan::UpdateProgression(float progress) {
    if (BuildSpecManager::isCreative()) return;
    // The comparison is strict: with a requirement of 0.8, a progress of 0.8 is not enough. The
    // default of -1 lets the first update show the button, even at 0.
    if (progress > continuationProgressRequirement) continueButton->Owner().SetActive(true);
    // The bar counts to 100, so a progress of 0.35 is loaded as 35.
    progressionBar->LoadValue(progress * kFullBar, kFullBar);
}

void UIMan::OnCreate() {
    Instance = this;
    progressionBar->Owner().SetActive(false);
    continueButton->Owner().SetActive(false);

    continueButton->onClick.Add(this, &UIMan::OnContinue);
    restartButton->onClick.Add(&GameLevelManager::OnRestartButtonClick);
    nextButton->onClick.Add(&GameLevelManager::OnNextButtonClick_WithForceUnlock);
    if (tapToStartButton) tapToStartButton->onClick.Add(this, &UIMan::OnTapToStart);
    // Without state access the buttons still work, but no screen follows the game's states.
    if (auto* states = GameStateManager::stateAccess()) FollowStates(*states);
}

void UIMan::FollowStates(IStateMateAccess<GameState>& states) {
    states.AddStateEntryCallback(GameState::ReadyUp, engine::Listener<>(this, &UIMan::OnNewLevel));
    states.AddStateEntryCallback(GameState::Success, engine::Listener<>(this, &UIMan::ShowSuccess));
    states.AddStateEntryCallback(GameState::Fail, engine::Listener<>(this, &UIMan::ShowFail));
    states.AddStateEntryCallback(GameState::Game, engine::Listener<>(this, &UIMan::ShowGame));
}

void UIMan::OnNewLevel() {
    levelTitle->text = TitleOfLevel();
    taptToStartTextObject->SetActive(BuildSpecManager::isGameplay());
    // The game panel is hidden as well, and comes back on entering `Game`.
    for (const auto& panel : {successPanel, failPanel, gamePanel}) panel->SetActive(false);

    // With no button to wait for, the level goes straight on to `Game`.
    if (!tapToStartButton) return GameStateManager::RequestSwitch(GameState::Game);
    tapToStartButton->Owner().SetActive(true);
}

void UIMan::OnTapToStart() {
    tapToStartButton->Owner().SetActive(false);
    GameStateManager::RequestSwitch(GameState::Game);
}

void UIMan::ShowGame() {
    gamePanel->SetActive(true);
}

// The end panel is not opened here: the requested state leads to `ShowSuccess`, with its usual
// delay. The button is hidden first, so it cannot be clicked again meanwhile.
void UIMan::OnContinue() {
    continueButton->Owner().SetActive(false);
    onContinueButtonClicked.Raise();
    GameStateManager::RequestSwitch(GameState::Success);
}

void UIMan::ShowEndPanel(engine::SceneObject& panel, const engine::Event<>& onShow) {
    panel.SetActive(true);
    gamePanel->SetActive(false);
    // Raised last, so listeners find the panels already switched.
    onShow.Raise();
}
