#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/object_template.h"
#include "sdk/startup/id_keeper.h"
#include "sdk/startup/string_debug.h"
#include "sdk/startup/vantor_module.h"

namespace engine {
class Button;
}

namespace VantorSDK {

/// Points at the pieces of the ads canvas, for `MAXMan` to wire up.
class MAXAdsHelperCanvasController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> bannerSafeZone;
    engine::Ref<engine::SceneObject> testCanvas;
    engine::Ref<engine::Button> showBanner;
    engine::Ref<engine::Button> hideBanner;
    engine::Ref<engine::Button> showRV;
    engine::Ref<engine::Button> showInterStitial;
};

/// The game's only way to ads. A format without a unit id is not set up, and asking for it logs an error.
class MAXMan : public VantorModule {
public:
    static constexpr std::string_view kLogColor = "9a8ffd";
    static inline engine::Ref<MAXMan> Instance;

    LogLevel ActiveLogLevel = LogLevel::None;
    bool showMaxMediationDebugger = false;  ///< Opens the ad service's debugger soon after the start.
    bool enableTestUI = true;
    bool enableBannerSafeZone = false;
    float skipTimeBetweenInterstitials = 15.0f;  ///< Real seconds without interstitials after one closes.
    float skipTimeAfterRV = 15.0f;               ///< The same after a rewarded ad has paid out.
    IDKeeper interstitialUnitID;
    IDKeeper rewardedAdUnitID;
    IDKeeper bannerAdUnitID;
    engine::ObjectTemplate adsHelperCanvasTemplate;  ///< Its root has a `MAXAdsHelperCanvasController`.

    static void ShowInterstitial();
    static void ShowBanner();
    static void HideBanner();
    /// Tells `onComplete`, which may be empty, whether the ad paid out.
    static void ShowRV(std::string placement, engine::Listener<bool> onComplete = {});

    /// The real time before which requests for an interstitial are skipped.
    static float SkipInterstitialUntil();
    static void SetSkipInterstitialUntil(float realTime);
    static void Set_MinimumInterstitialGap(float seconds);
    static void Set_InterstitialSkipTimeAfterRV(float seconds);

    /// Only ever moves the limit later.
    void InterstitialSkipTime_SuggestNewLimit(float realTime);
    void OnInterstitialComplete();
    void OnRVComplete();
    void TestRV();

    void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) override;
    std::string_view LogColorCode() const override { return kLogColor; }
    void ForceDisableLogs() override { ActiveLogLevel = LogLevel::None; }

private:
    void CreateWrappers();
    void CreateHelperCanvas();
    void LogImportant(std::string_view text) const;

    engine::Ref<MAXAdsHelperCanvasController> helperCanvas;
};

}  // namespace VantorSDK
