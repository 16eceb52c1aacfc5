/*
 * Forwards load, show and readiness calls for one ad unit to the ad service, and spaces out
 * repeated loads after failures. Subclasses subscribe to the events, which are looked up by format
 * and not by ad unit.
 */
#include "sdk/ads/max_full_screen_ad.h"

#include <algorithm>

#include "engine/core/services.h"
#include "sdk/startup/centralizer.h"

namespace VantorSDK {
namespace {

constexpr int kMostDoublings = 6;

engine::AdService& Ads() {
    return engine::Service<engine::AdService>();
}

}  // namespace

MaxFullScreenAd::MaxFullScreenAd(engine::AdFormat format, std::string adUnitId)
    : format(format), adUnitId(std::move(adUnitId)) {}

bool MaxFullScreenAd::IsAdContentReady() const {
    return Ads().IsReady(format, adUnitId);
}

engine::AdEvents& MaxFullScreenAd::Events() const {
    return Ads().EventsOf(format);
}

void MaxFullScreenAd::Load() {
    Ads().Load(format, adUnitId);
}

void MaxFullScreenAd::Show(const std::string& placement) {
    Ads().Show(format, adUnitId, placement);
}

void MaxFullScreenAd::RetryLater() {
    // The first failure gives 1 << 1 = 2 seconds, the sixth 64, and later ones stay at 64. The cap
    // also keeps the shift within the range of an int.
    const int delay = 1 << std::min(++retryAttempt, kMostDoublings);
    Centralizer::Add_DelayedAct(engine::Listener<>(this, &MaxFullScreenAd::Load), static_cast<float>(delay));
}

}  // namespace VantorSDK
