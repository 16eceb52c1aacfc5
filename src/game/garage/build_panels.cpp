/*
 * Moves the drive force and health bars with a gain or loss animation, and flashes the part
 * counter when no more parts fit.
 */
#include "game/garage/build_panels.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/garage/assemble_manager.h"
#include "modules/hud/bar_ui.h"

namespace {

constexpr float kPulseScale = 1.5f;
constexpr float kPulseTime = 0.3f;
constexpr int kPulseLoops = 6;

}  // namespace

bool AssembleStatPanel::EnableLoadEffects() {
    return AssembleManager::Instance->saveCarCreated;
}

void AssembleStatPanel::Set(BarUI& bar, engine::Animator& animator, float value, float maxValue) {
    // The trigger is picked before LoadValue, while the bar still holds its previous target: going
    // from 300 to 400 fires "gain", and an unchanged value fires nothing.
    const bool animated = EnableLoadEffects();
    if (animated && value != bar.ValueTarget())
        animator.SetTrigger(value > bar.ValueTarget() ? "gain" : "loss");
    bar.LoadValue(value, maxValue, /*instant=*/!animated);
}

void BlockCounterPanel::Scream() {
    // A second call during a flash ends the running pulse first, so that two tweens do not drive
    // the same scale and colour.
    ResetLoop();
    message->SetActive(true);
    const auto show = [this](float strength) {
        flash->SetLocalScale(engine::Lerp(1.0f, kPulseScale, strength));
        counter->color = engine::Lerp(engine::colors::kWhite, engine::colors::kRed, strength);
    };
    pulse = engine::tween::Value(*this, 0.0f, 1.0f, kPulseTime, show)
                .Yoyo(kPulseLoops)
                .OnComplete([this] { ResetLoop(); })
                .Start();
}

void BlockCounterPanel::ResetLoop() {
    pulse.Kill();
    flash->SetLocalScale(1.0f);
    counter->color = engine::colors::kWhite;
    message->SetActive(false);
}
