/*
 * Sets up the interstitial, rewarded and banner wrappers for the configured ad units and gives the
 * game static functions to use them. The wrappers and the interstitial time limit live in one
 * static State, so the static functions reach them without an instance. Completed ads call back
 * into MAXMan, which pushes the limit forward, and the interstitial wrapper reads it before
 * showing.
 */
#include "sdk/ads/max_man.h"

#include <algorithm>
#include <memory>

#include "engine/core/format.h"
#include "engine/core/services.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "sdk/ads/max_banner.h"
#include "sdk/ads/max_interstitial.h"
#include "sdk/ads/max_rewarded.h"
#include "sdk/startup/centralizer.h"

namespace VantorSDK {
namespace {

constexpr float kDebuggerDelay = 5.0f;

struct State {
    std::unique_ptr<MaxInterstitial> interstitial;
    std::unique_ptr<MaxRewarded> rewarded;
    std::unique_ptr<MaxBanner> banner;
    // Compared with engine::time::RealNow, so it must be set from that same clock.
    float skipInterstitialUntil = 0.0f;
};

engine::Static<State> state;

void WantBanner(bool wanted) {
    if (state->banner) {
        state->banner->SetActive(wanted);
    } else {
        engine::log::Error("banner AD not setup!");
    }
}

// The member pointer selects which of the two gaps to change. A new gap counts from the next
// completed ad, since the current limit is not recalculated.
void SetGap(float MAXMan::*gap, float seconds) {
    if (MAXMan::Instance) {
        (*MAXMan::Instance).*gap = seconds;
    } else {
        engine::log::Error("The gap between ads cannot be set before MAXMan has started");
    }
}

}  // namespace

void MAXMan::ShowInterstitial() {
    if (state->interstitial) {
        state->interstitial->ShowAd();
    } else {
        engine::log::Error("interstitial AD not setup!");
    }
}

void MAXMan::ShowBanner() {
    WantBanner(true);
}

void MAXMan::HideBanner() {
    WantBanner(false);
}

void MAXMan::ShowRV(std::string placement, engine::Listener<bool> onComplete) {
    if (state->rewarded) {
        state->rewarded->ShowAd(std::move(placement), std::move(onComplete));
    } else {
        engine::log::Error("rewarded AD not setup!");
        // The caller gets its answer even without a rewarded unit, so code waiting for the result
        // is not left hanging.
        onComplete(false);
    }
}

float MAXMan::SkipInterstitialUntil() {
    return state->skipInterstitialUntil;
}

void MAXMan::SetSkipInterstitialUntil(float realTime) {
    state->skipInterstitialUntil = realTime;
}

void MAXMan::Set_MinimumInterstitialGap(float seconds) {
    SetGap(&MAXMan::skipTimeBetweenInterstitials, seconds);
}

void MAXMan::Set_InterstitialSkipTimeAfterRV(float seconds) {
    SetGap(&MAXMan::skipTimeAfterRV, seconds);
}

// Moves the limit later but not earlier. If it stands at 160 and an ad suggests 130, it stays at
// 160, so a short gap cannot cut a longer one short. SetSkipInterstitialUntil, in contrast,
// overwrites it.
void MAXMan::InterstitialSkipTime_SuggestNewLimit(float realTime) {
    SetSkipInterstitialUntil(std::max(SkipInterstitialUntil(), realTime));
}

void MAXMan::OnInterstitialComplete() {
    InterstitialSkipTime_SuggestNewLimit(engine::time::RealNow() + skipTimeBetweenInterstitials);
}

void MAXMan::OnRVComplete() {
    InterstitialSkipTime_SuggestNewLimit(engine::time::RealNow() + skipTimeAfterRV);
}

void MAXMan::TestRV() {
    ShowRV("testRV", {this, [this](bool paidOut) {
                          LogImportant(engine::Format("RV completed with success result: {0}", paidOut));
                      }});
}

void MAXMan::InitializeSuperEarly(bool /*hasConsent*/, ReadyCallback onModuleReadyToUse) {
    SetSkipInterstitialUntil(0.0f);
    LogImportant("Max init");
    CreateWrappers();
    if (showMaxMediationDebugger) {
        Centralizer::Add_DelayedAct([] { engine::Service<engine::AdService>().ShowDebugger(); },
                                    kDebuggerDelay);
    }
    if (adsHelperCanvasTemplate) CreateHelperCanvas();

    // The instance is published once the wrappers exist and before readiness is reported, so a
    // ready callback can already set the gaps.
    Instance = this;
    ReportReady(onModuleReadyToUse);
    SetIsReady(true);
}

// A unit without a valid ID gets no wrapper, and the static functions then log an error when asked
// for it. Creating the interstitial wrapper also starts its first load.
void MAXMan::CreateWrappers() {
    if (interstitialUnitID.isValid()) {
        state->interstitial = std::make_unique<MaxInterstitial>(
            interstitialUnitID, engine::Listener<>(this, &MAXMan::OnInterstitialComplete));
    }
    if (rewardedAdUnitID.isValid()) {
        state->rewarded = std::make_unique<MaxRewarded>(
            rewardedAdUnitID, engine::Listener<>(this, &MAXMan::OnRVComplete), /*log=*/false);
    }
    if (bannerAdUnitID.isValid()) {
        state->banner = std::make_unique<MaxBanner>(bannerAdUnitID, engine::colors::kWhite, /*log=*/false);
    }
}

void MAXMan::CreateHelperCanvas() {
    helperCanvas = adsHelperCanvasTemplate.Instantiate(GetTransform()).Get<MAXAdsHelperCanvasController>();
    helperCanvas->testCanvas->SetActive(enableTestUI);
    helperCanvas->bannerSafeZone->SetActive(enableBannerSafeZone);
    // The banner and interstitial buttons call static functions and need no object, while the
    // rewarded test is bound to this component because it logs through it.
    helperCanvas->showBanner->onClick.Add(&ShowBanner);
    helperCanvas->hideBanner->onClick.Add(&HideBanner);
    helperCanvas->showInterStitial->onClick.Add(&ShowInterstitial);
    helperCanvas->showRV->onClick.Add(this, &MAXMan::TestRV);
}

void MAXMan::LogImportant(std::string_view text) const {
    if (ActiveLogLevel >= LogLevel::Important) StringDebug::Log(text, kLogColor);
}

}  // namespace VantorSDK
