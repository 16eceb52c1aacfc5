#pragma once

#include "sdk/ads/max_full_screen_ad.h"

namespace VantorSDK {

class MaxInterstitial final : public MaxFullScreenAd {
public:
    /// `onShowComplete` runs after each ad has been closed.
    MaxInterstitial(std::string adUnitId, engine::Listener<> onShowComplete);

    /// The request is dropped when it comes too soon after another ad, or when no ad is loaded.
    void ShowAd();

private:
    void OnLoaded(const std::string& unit);
    void OnLoadFailed(const std::string& unit);
    void OnDisplayFailed(const std::string& unit);
    void OnHidden(const std::string& unit);

    engine::Listener<> onShowComplete;
};

}  // namespace VantorSDK
