#pragma once

#include <string_view>

#include "sdk/ads/max_full_screen_ad.h"

namespace VantorSDK {

/// Shows rewarded ads, one request at a time.
class MaxRewarded final : public MaxFullScreenAd {
public:
    static constexpr std::string_view COMMON_PLACEMENT = "default";

    /// `seenRVSuccessfully` runs when an ad pays out; `log` turns on the lines that trace each request.
    MaxRewarded(std::string adUnitId, engine::Listener<> seenRVSuccessfully, bool log);

    bool IsAdReady() const { return IsAdContentReady() && !requestPending; }

    /// Tells `onComplete` exactly once whether the ad paid out. One that is closed first has not.
    void ShowAd(std::string newPlacement, engine::Listener<bool> onComplete);

private:
    void Load() override;
    void CompleteRequest(bool paidOut);
    void Trace(std::string_view text) const;

    void OnLoaded(const std::string& unit);
    void OnLoadFailed(const std::string& unit);
    void OnDisplayed(const std::string& unit);
    void OnDisplayFailed(const std::string& unit);
    void OnClicked(const std::string& unit);
    void OnRewarded(const std::string& unit);
    void OnHidden(const std::string& unit);

    bool log;
    engine::Listener<> seenRVSuccessfully;
    engine::Listener<bool> requestedActionOnComplete;
    bool requestPending = false;
    std::string placement;
};

}  // namespace VantorSDK
