/*
 * Shows the level's bars, dialogs and result panels, and sends its restart buttons to one restart.
 * Dialogs unfold along one axis by a tween, while result panels grow in by a routine. Once a
 * result is to be shown, both dialogs are closed and a flag keeps them from opening again.
 */
#include "game/flow/ui_handler.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/progress/level_loader.h"
#include "game/flow/result_panels.h"
#include "sdk/ads/max_man.h"

namespace {

constexpr float kUnfoldTime = 0.5f;
// From nothing to full size takes 1 / 5 = 0.2 seconds.
constexpr float kGrowthPerSecond = 5.0f;

}  // namespace

void UIHandler::ShowRestartPanel() {
    if (resultShown) return;
    restartPanel->Owner().SetActive(true);
    // An earlier unfolding that is still running would drive the same scale as the new one.
    restartUnfolding.Kill();
    restartUnfolding = engine::tween::Scale(*restartPanel, engine::Axis::X, 1.0f, kUnfoldTime).Start();
    BindOnce(*yesButton, &UIHandler::Restart);
    BindOnce(*noButton, &UIHandler::HideRestartPanel);
}

void UIHandler::HideRestartPanel() {
    restartUnfolding.Kill();
    // Only x is flattened, so the next showing unfolds from nothing while y and z keep their
    // scale.
    restartPanel->SetLocalScale(restartPanel->LocalScale() * glm::vec3(0.0f, 1.0f, 1.0f));
    restartPanel->Owner().SetActive(false);
}

void UIHandler::ShowBackToShopPanel() {
    if (resultShown) return;
    backToShopPanel->Owner().SetActive(true);
    engine::tween::Scale(*backToShopPanel, engine::Axis::Y, 1.0f, kUnfoldTime).Start();
    BindOnce(*shopButton, &UIHandler::Restart);
}

void UIHandler::ShowProgressBar() {
    if (progressBar) progressBar->SetActive(true);
}

void UIHandler::HideProgressBar() {
    if (progressBar) progressBar->SetActive(false);
}

void UIHandler::UpdateProgressBar(float progress) {
    progressBarFiller->fillAmount = progress;
    // Measured from the bar's centre: with a width of 400, progress 0.25 puts the handle at -100
    // and 0.5 puts it at 0.
    handle->SetAnchoredPosition({(progress - 0.5f) * progressbarWidth, handle->AnchoredPosition().y});
}

void UIHandler::ShowHealthBar() {
    if (healthBar) healthBar->SetActive(true);
}

void UIHandler::HideHealthBar() {
    if (healthBar) healthBar->SetActive(false);
}

void UIHandler::UpdateHealthBar(float health) {
    if (healthBarFiller) healthBarFiller->fillAmount = health;
}

void UIHandler::ShowResetButton() {
    if (resetButton) resetButton->Owner().SetActive(true);
}

void UIHandler::HideResetButton() {
    if (resetButton) resetButton->Owner().SetActive(false);
}

void UIHandler::ShowSuccessPanel() {
    EndDialogs();
    StartRoutine(GrowIn(successHandler->Owner()));
}

void UIHandler::ShowFailurePanel() {
    EndDialogs();
    StartRoutine(GrowIn(failureHandler->Owner()));
}

void UIHandler::UpdateLevelText() {
    if (levelText) levelText->text = engine::Format("关卡 {0}", LevelLoader::CurrentLevel());
}

void UIHandler::OnFirstFrame() {
    if (resetButton) BindOnce(*resetButton, &UIHandler::Restart);
    // Measured once, for UpdateProgressBar() to place the handle by.
    progressbarWidth = progressBarFiller->GetWidget().Size().x;
    UpdateLevelText();
    backToShopPanel->Owner().SetActive(false);
    VantorSDK::MAXMan::ShowBanner();
}

void UIHandler::EndDialogs() {
    // What they offer is moot once the level's result shows, also when a delayed offer comes after it.
    resultShown = true;
    HideRestartPanel();
    backToShopPanel->Owner().SetActive(false);
}

void UIHandler::Restart() {
    LevelLoader::RestartLevel();
}

void UIHandler::BindOnce(engine::Button& button, void (UIHandler::*action)()) {
    // A dialog binds its buttons at every showing; without the removal, one click would run the
    // action once per showing.
    button.onClick.Remove(this, action);
    button.onClick.Add(this, action);
}

engine::Routine UIHandler::GrowIn(engine::Ref<engine::SceneObject> panel) {
    // Enabling the success panel also starts the wait of its Next button.
    panel->SetActive(true);
    for (float scale = 0.0f; scale < 1.0f;) {
        scale += kGrowthPerSecond * engine::time::Delta();
        panel->GetTransform().SetLocalScale(scale);
        co_await engine::NextFrame();
    }
    // The last step can overshoot, as from 0.9 to 1.05, so the exact size is set at the end.
    panel->GetTransform().SetLocalScale(1.0f);
}
