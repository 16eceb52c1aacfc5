/*
 * Runs a booster's cycle of offer, ad and countdown in one routine. Run picks a turn from two
 * saved values, the active flag and the seconds left. A finished rewarded ad reaches Grant, which
 * only writes those values and raises the event; the routine notices them by itself and moves on
 * to the countdown.
 */
#include "modules/demo_ads/ui_monetization_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "modules/demo_ads/universal_ads_controller.h"

namespace {

constexpr int kShortestOffer = 5;  ///< Game seconds.
constexpr int kLongestOffer = 9;

// False also when there is no ads controller, so AskForAd may use the Instance once this has
// returned true.
bool IsAdReady() {
    return UniversalAdsController::Instance && UniversalAdsController::Instance->IsRewardedVideoAdReady();
}

}  // namespace

bool UIMonetizationController::IsMonetizationActive() const {
    return engine::Prefs().GetInt(ActiveKey()) == 1;
}

void UIMonetizationController::StartMonetizationController() {
    // The flag takes the object's activity rather than plain true, so a start on an inactive
    // object does not leave it set and block a later start.
    if (!std::exchange(m_IsMonetizationControllerRunning, Owner().IsActive())) StartRoutine(Run());
}

void UIMonetizationController::StopMonetizationController() {
    m_IsMonetizationControllerRunning = false;
    // Ends Run together with the turn it is waiting for. The saved time stays, so a later start
    // resumes the countdown.
    StopAllRoutines();
    if (panelForOffer->IsActive() || panelForPurchased->IsActive())
        panelAnimatorReference->SetTrigger("DISAPPEAR");
}

void UIMonetizationController::OnCreate() {
    adButton->onClick.Add(this, &UIMonetizationController::AskForAd);
}

void UIMonetizationController::OnDisable() {
    // Routines end with the object's activity, not with the component's own switch.
    if (!Owner().IsActive()) m_IsMonetizationControllerRunning = false;
}

std::string UIMonetizationController::RemainingTimeKey() const {
    return "TRACKER_FOR_REMAINING_TIME_" + trackerName;
}

std::string UIMonetizationController::ActiveKey() const {
    return "TRACKER_FOR_ACTIVE_" + trackerName + "_MONETIZATION";
}

int UIMonetizationController::RemainingTime() const {
    return engine::Prefs().GetInt(RemainingTimeKey());
}

void UIMonetizationController::AskForAd() {
    // An active booster is refused, or a second ad would set its time back to the full duration.
    if (!IsAdReady() || IsMonetizationActive()) return;
    UniversalAdsController::Instance->ShowRewardVideoAd({this, &UIMonetizationController::Grant});
}

void UIMonetizationController::Grant() {
    engine::Prefs().SetInt(RemainingTimeKey(), durationForMonetization);
    engine::Prefs().SetInt(ActiveKey(), 1);
    OnMonetizationStart.Raise();
}

void UIMonetizationController::Expire() {
    engine::Prefs().SetInt(ActiveKey(), 0);
    OnMonetizationEnd.Raise();
}

engine::Routine UIMonetizationController::Run() {
    while (m_IsMonetizationControllerRunning) {
        // Reached when a booster is active with no time left, as after a grant with a duration of
        // 0. Clearing the flag sends the next pass to another branch.
        if (IsMonetizationActive() && RemainingTime() <= 0) {
            Expire();
        } else if (IsMonetizationActive() || IsAdReady()) {
            engine::Routine turn = IsMonetizationActive() ? CountDown() : Offer();
            co_await turn;
        } else {
            // Without an ad to offer, looks again a second later.
            co_await engine::Seconds(1.0f);
        }
    }
}

engine::Routine UIMonetizationController::CountDown() {
    SwitchPanels(true);
    panelAnimatorReference->SetTrigger("APPEAR");
    OnMonetizationStart.Raise();
    while (RemainingTime() > 0) {
        // 75 seconds left reads "01:15".
        remainingTimeText->text = fmt::format("{:02}:{:02}", RemainingTime() / 60, RemainingTime() % 60);
        co_await engine::Seconds(1.0f);
        // Saved every second, so an interruption loses no more than the second in progress.
        engine::Prefs().SetInt(RemainingTimeKey(), std::max(RemainingTime() - 1, 0));
    }
    // The boost ends before its panel has gone; the pause below then delays the switch back to the
    // offer panel.
    Expire();

    panelAnimatorReference->SetTrigger("DISAPPEAR");
    // With randomDelayOnOffer at 10, this lasts between 5 and 10 seconds.
    co_await RandomPause(0.5f, 1.0f);
    SwitchPanels(false);
}

engine::Routine UIMonetizationController::Offer() {
    co_await RandomPause(0.6f, 0.8f);
    SwitchPanels(false);
    panelAnimatorReference->SetTrigger("APPEAR");
    for (int left = engine::random::Range(kShortestOffer, kLongestOffer + 1); left > 0; --left) {
        // A grant ends the offer within a second and without the exit animation, since CountDown
        // swaps the panels and triggers its own entry.
        if (IsMonetizationActive()) co_return;
        co_await engine::Seconds(1.0f);
    }
    // Checked again because the grant may have come during the last wait.
    if (!IsMonetizationActive()) panelAnimatorReference->SetTrigger("DISAPPEAR");
}

void UIMonetizationController::SwitchPanels(bool purchased) const {
    panelForOffer->SetActive(!purchased);
    panelForPurchased->SetActive(purchased);
}

engine::Wait UIMonetizationController::RandomPause(float leastShare, float mostShare) const {
    return engine::Seconds(float(randomDelayOnOffer) * engine::random::Range(leastShare, mostShare));
}
