#pragma once

#include <string>

#include "engine/services/ad_service.h"

namespace VantorSDK {

/// What the wrappers of interstitial and rewarded ads share: one ad unit that is kept loaded.
class MaxFullScreenAd : public engine::Referable {
public:
    /// Whether the service has an ad to show.
    bool IsAdContentReady() const;

protected:
    MaxFullScreenAd(engine::AdFormat format, std::string adUnitId);

    engine::AdEvents& Events() const;
    const std::string& AdUnitId() const { return adUnitId; }
    int RetryAttempt() const { return retryAttempt; }

    virtual void Load();
    void Show(const std::string& placement);
    /// Loads again after 2, 4, 8 ... and at most 64 game seconds.
    void RetryLater();
    void ResetRetries() { retryAttempt = 0; }

private:
    engine::AdFormat format;
    std::string adUnitId;
    int retryAttempt = 0;  ///< Loads that have failed in a row.
};

}  // namespace VantorSDK
