/*
 * Keeps an interstitial loaded by asking for the next one as soon as an ad closes or fails to
 * display, and after a growing delay when loading fails. ShowAd checks the time limit held by
 * MAXMan before it checks readiness.
 */
#include "sdk/ads/max_interstitial.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "sdk/ads/max_man.h"

namespace VantorSDK {
namespace {

constexpr std::string_view kFailureColor = "FF0000";

}  // namespace

MaxInterstitial::MaxInterstitial(std::string adUnitId, engine::Listener<> onShowComplete)
    : MaxFullScreenAd(engine::AdFormat::Interstitial, std::move(adUnitId)),
      onShowComplete(std::move(onShowComplete)) {
    // The handlers are attached before the first load, so its result cannot be missed.
    engine::AdEvents& events = Events();
    events.onLoaded.Add(this, &MaxInterstitial::OnLoaded);
    events.onLoadFailed.Add(this, &MaxInterstitial::OnLoadFailed);
    events.onDisplayFailed.Add(this, &MaxInterstitial::OnDisplayFailed);
    events.onHidden.Add(this, &MaxInterstitial::OnHidden);
    Load();
}

void MaxInterstitial::ShowAd() {
    // The limit is a point in real time, not a duration. With a limit of 130 and a clock at 100,
    // requests are skipped for 30 more seconds.
    const float remaining = MAXMan::SkipInterstitialUntil() - engine::time::RealNow();
    if (remaining > 0.0f) {
        StringDebug::Log(
            engine::Format("Interstitial Ad requests will be skipped for the next {0} seconds", remaining),
            MAXMan::kLogColor);
    } else if (IsAdContentReady()) {
        Show({});
    } else {
        StringDebug::Log("Interstitial Ad (" + AdUnitId() + "), is not ready yet ", MAXMan::kLogColor);
    }
}

void MaxInterstitial::OnLoaded(const std::string& unit) {
    ResetRetries();
    StringDebug::Log("Interstitial Ad (" + unit + "), loaded ", MAXMan::kLogColor);
}

void MaxInterstitial::OnLoadFailed(const std::string& unit) {
    StringDebug::Log("Interstitial Ad (" + unit + "), failed to load ", kFailureColor);
    RetryLater();
}

// The completion listener is not called here, so an ad that failed to display does not start a new
// gap.
void MaxInterstitial::OnDisplayFailed(const std::string&) {
    Load();
}

void MaxInterstitial::OnHidden(const std::string&) {
    Load();
    onShowComplete();
}

}  // namespace VantorSDK
