/*
 * Shows the build screen's counters, start button and prompts, and flashes a message when a
 * purchase is refused. Each counter update has the vehicle's speed and health masters work out
 * their values before the stat panel reads them. The start button has a separate permission flag,
 * so a request to show it cannot override a disabling.
 */
#include "game/garage/assemble_canvas.h"

#include "engine/camera/camera.h"
#include "engine/core/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/helpers/string_extender.h"
#include "foundation/progress/currency.h"
#include "game/garage/build_panels.h"
#include "game/vehicle/health_block_master.h"
#include "game/vehicle/speed_block_master.h"

namespace {

constexpr float kFlashTime = 0.5f;  ///< Each way.
constexpr float kFlashSwell = 0.25f;
constexpr float kRefusalShownFor = 2.0f;

void SetShown(engine::Ref<engine::SceneObject> optional, bool shown) {
    if (optional) optional->SetActive(shown);
}

}  // namespace

void AssembleCanvas::OnCreate() {
    if (OKButton) OKButton->onClick.Add(this, &AssembleCanvas::OnOKButton);
}

void AssembleCanvas::OnEnable() {
    // Not at creation, when a camera that wakes with it is not yet the main one.
    if (!canvas->camera) canvas->camera = engine::Camera::Main();
    // Tied to being enabled, so a build screen that is switched off does not react to refusals.
    Currency::OnTransactionSucceedEvent().Add(this, &AssembleCanvas::OnTransactionSucceed);
}

void AssembleCanvas::OnDisable() {
    Currency::OnTransactionSucceedEvent().Remove(this, &AssembleCanvas::OnTransactionSucceed);
}

void AssembleCanvas::UpdateCounters(int blockCount, int blockLimit) {
    blockCounterText->text = engine::Format("{0}/{1}", blockCount, blockLimit);

    speedBlockMaster->Recalculate();
    healthBlockMaster->OnPartCountChanged();
    statPanel->SetSpeedValue(speedBlockMaster->carGeneratedForce);
    statPanel->SetHealthValue(healthBlockMaster->maxHealth);
}

void AssembleCanvas::ShowStartButton() {
    if (startButtonEnable) startButton->Owner().SetActive(true);
}

void AssembleCanvas::HideStartButton() {
    startButton->Owner().SetActive(false);
}

void AssembleCanvas::EnableStartButton() {
    // Set first, because ShowStartButton() checks it.
    startButtonEnable = true;
    ShowStartButton();
}

void AssembleCanvas::DisableStartButton() {
    startButtonEnable = false;
    HideStartButton();
}

glm::vec3 AssembleCanvas::StartButtonPosition() const {
    return startButton->GetTransform().LocalPosition();
}

void AssembleCanvas::ShowWheelPrompt() {
    SetShown(wheelPrompt, true);
}

void AssembleCanvas::HideWheelPrompt() {
    SetShown(wheelPrompt, false);
}

void AssembleCanvas::ShowBlockCounter() {
    SetShown(blockCounterPanel, true);
}

void AssembleCanvas::HideBlockCounter() {
    SetShown(blockCounterPanel, false);
}

void AssembleCanvas::OnTransactionSucceed(bool success) {
    if (success) return;
    StringExtender::Debug("Called");
    // Both tweens of an earlier refusal must go. Otherwise its hiding would cut the new message
    // short: after refusals at 0 and 1.5 seconds, the text has to stay until 3.5, not vanish at 2.
    _colorFlashTween.Kill();
    _colorFlashDelayTween.Kill();

    const auto flash = [this](float progress) {
        // Clamped because a curve may leave the range from 0 to 1. A strength of 0.5 gives a
        // colour halfway to red and a scale of 1.125; the default constant curve holds full red
        // and 1.25 throughout.
        const float strength = engine::Clamp01(_tweenCurve.At(progress));
        _notEnoughMoneyText->color = engine::Lerp(engine::colors::kWhite, engine::colors::kRed, strength);
        _notEnoughMoneyText->GetTransform().SetLocalScale(1.0f + kFlashSwell * strength);
    };
    const auto hide = [this] { _notEnoughMoneyText->Owner().SetActive(false); };
    _notEnoughMoneyText->Owner().SetActive(true);
    _colorFlashTween = engine::tween::Value(*this, 0.0f, 1.0f, kFlashTime, flash).Yoyo(2).Start();
    // Outlasts the flash, which takes 0.5 seconds each way, and runs on unscaled time, so the text
    // also goes away while game time stands still.
    _colorFlashDelayTween =
        engine::tween::CallAfter(*this, kRefusalShownFor, hide, engine::TweenClock::Unscaled);
}
