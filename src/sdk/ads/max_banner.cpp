/*
 * Records the wanted banner state in a flag and lets a routine carry it to the ad service, so
 * SetActive itself sends nothing. The routine runs on the Centralizer but uses this object, which
 * is why the destructor has to stop it.
 */
#include "sdk/ads/max_banner.h"

#include "engine/core/services.h"
#include "engine/services/ad_service.h"
#include "sdk/startup/centralizer.h"
#include "sdk/startup/string_debug.h"

namespace VantorSDK {
namespace {

constexpr float kPauseAfterSending = 1.0f;

}  // namespace

MaxBanner::MaxBanner(std::string adUnitId, engine::Color bgColor, bool log)
    : log(log), adUnitId(std::move(adUnitId)) {
    engine::Service<engine::AdService>().CreateBanner(this->adUnitId, bgColor);
    control = Centralizer::Instance().StartRoutine(KeepInStep());
}

engine::Routine MaxBanner::KeepInStep() {
    while (true) {
        while (enabledSetByDeveloper && sdkThinksEnabled) co_await engine::NextFrame();

        if (enabledSetByDeveloper) {
            Send(true, "<color='magenta'>Banner enabled</color>");
        } else if (sdkThinksEnabled) {
            Send(false, "<color='magenta'>Banner disabled</color>");
        } else {
            Send(false, "<color='magenta'>Banner disable enforced</color>");
        }
        co_await engine::Seconds(kPauseAfterSending);
    }
}

void MaxBanner::Send(bool visible, std::string_view logLine) {
    sdkThinksEnabled = visible;
    if (log) StringDebug::Log(logLine);
    engine::Service<engine::AdService>().SetBannerVisible(adUnitId, visible);
}

}  // namespace VantorSDK
