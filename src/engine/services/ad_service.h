#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace engine {

/// The ads that cover the whole screen.
enum class AdFormat { Interstitial, Rewarded };

/// What can happen to a full-screen ad. Each event carries the id of the ad unit.
struct AdEvents {
    using UnitEvent = Event<const std::string&>;

    UnitEvent onLoaded;
    UnitEvent onLoadFailed;
    UnitEvent onDisplayed;
    UnitEvent onDisplayFailed;
    UnitEvent onClicked;
    UnitEvent onRewarded;  ///< Only for a rewarded ad, and before its `onHidden`.
    UnitEvent onHidden;
};

/// A source of ads. It answers through its events, on a later frame than the request.
class AdService {
public:
    virtual ~AdService() = default;

    Event<> onInitialized;

    AdEvents& EventsOf(AdFormat format) { return format == AdFormat::Rewarded ? rewarded : interstitial; }

    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void Initialize(const std::string& key) = 0;
    /// Whether the player lets their data choose the ads.
    virtual void SetUserConsent(bool consent) = 0;
    /// Tells a developer which ad units are set up.
    virtual void ShowDebugger() = 0;

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    /// Whether `Show` could start now.
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    /// Uses up the loaded ad.
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;

    /// A banner stands at the bottom centre of the screen, hidden at first.
    virtual void CreateBanner(const std::string& unit, Color background) = 0;
    virtual void SetBannerVisible(const std::string& unit, bool visible) = 0;

private:
    AdEvents interstitial;
    AdEvents rewarded;
};

}  // namespace engine
