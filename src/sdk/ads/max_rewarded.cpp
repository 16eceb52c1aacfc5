/*
 * Keeps a rewarded ad loaded ahead and lets one caller at a time show it. `ShowAd` stores the
 * caller's callback and marks the request pending. The ad's events then drive the rest: the first
 * of reward, failed display or closing settles the request through `CompleteRequest`. An ad that
 * was closed or could not be displayed is replaced by a new load straight away, while a failed
 * load goes through `RetryLater`.
 */
#include "sdk/ads/max_rewarded.h"

#include "sdk/startup/string_debug.h"

namespace VantorSDK {
namespace {

constexpr std::string_view LOG_ANALYTIC_COLOR = "00FF00";
constexpr std::string_view kFailureColor = "FF00FF";

}  // namespace

MaxRewarded::MaxRewarded(std::string adUnitId, engine::Listener<> seenRVSuccessfully, bool log)
    : MaxFullScreenAd(engine::AdFormat::Rewarded, std::move(adUnitId)),
      log(log),
      seenRVSuccessfully(std::move(seenRVSuccessfully)) {
    engine::AdEvents& events = Events();
    events.onLoaded.Add(this, &MaxRewarded::OnLoaded);
    events.onLoadFailed.Add(this, &MaxRewarded::OnLoadFailed);
    events.onDisplayed.Add(this, &MaxRewarded::OnDisplayed);
    events.onDisplayFailed.Add(this, &MaxRewarded::OnDisplayFailed);
    events.onClicked.Add(this, &MaxRewarded::OnClicked);
    events.onRewarded.Add(this, &MaxRewarded::OnRewarded);
    events.onHidden.Add(this, &MaxRewarded::OnHidden);
    // Last, so that the listeners are in place before the service can answer. The class is final,
    // so this virtual call from the constructor reaches the override below.
    Load();
}

void MaxRewarded::ShowAd(std::string newPlacement, engine::Listener<bool> onComplete) {
    // Checked before anything is stored, so a second caller gets its false at once and the first
    // keeps its placement and callback.
    if (requestPending) {
        Trace("<color=#ff00ff>Previous request pending...</color>");
        onComplete(false);
        return;
    }

    StringDebug::Log("RV Show - " + newPlacement, LOG_ANALYTIC_COLOR);
    if (!IsAdContentReady()) {
        Trace("<color=#ff00ff>Ad not ready...</color>");
        onComplete(false);
        return;
    }

    placement = std::move(newPlacement);
    requestedActionOnComplete = std::move(onComplete);
    // Set before `Show`, because an event raised from inside that call would otherwise find
    // nothing pending, and the caller would get no answer.
    requestPending = true;
    Show(placement);
}

void MaxRewarded::Load() {
    Trace("AD load requested");
    MaxFullScreenAd::Load();
}

void MaxRewarded::CompleteRequest(bool paidOut) {
    // An ad that pays out and is then closed comes here twice: with true from `OnRewarded`, then
    // with false from `OnHidden`, which stops at this line.
    if (!requestPending) return;
    if (paidOut) seenRVSuccessfully();
    engine::log::Guard("Rewarded ad's callback", [&] { requestedActionOnComplete(paidOut); });
    requestPending = false;
}

void MaxRewarded::Trace(std::string_view text) const {
    if (log) StringDebug::Log(text);
}

void MaxRewarded::OnLoaded(const std::string&) {
    ResetRetries();
    StringDebug::Log("RV loaded", LOG_ANALYTIC_COLOR);
}

void MaxRewarded::OnLoadFailed(const std::string&) {
    RetryLater();
    Trace(fmt::format("Ad failed to display... attempt {0}", RetryAttempt()));
    StringDebug::Log("RV load failed", kFailureColor);
}

void MaxRewarded::OnDisplayed(const std::string&) {
    StringDebug::Log("RV start - " + placement, LOG_ANALYTIC_COLOR);
}

void MaxRewarded::OnDisplayFailed(const std::string&) {
    Load();
    Trace("<color=#ff00ff>Ad failed to display...</color>");
    CompleteRequest(false);
    StringDebug::Log("RV Show failed - " + placement, kFailureColor);
}

void MaxRewarded::OnClicked(const std::string&) {
    StringDebug::Log("RV clicked- " + placement, LOG_ANALYTIC_COLOR);
}

void MaxRewarded::OnRewarded(const std::string&) {
    Trace("<color=#ff55ff>Ad successful...</color>");
    CompleteRequest(true);
    StringDebug::Log("RV collected- " + placement, LOG_ANALYTIC_COLOR);
}

void MaxRewarded::OnHidden(const std::string&) {
    Load();
    Trace("<color=#ff00ff>Ad closed by user...</color>");
    CompleteRequest(false);
    StringDebug::Log("RV hidden/end- " + placement, LOG_ANALYTIC_COLOR);
}

}  // namespace VantorSDK
