#include "modules/demo_ads/universal_ads_controller.h"

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "foundation/helpers/single_instance.h"
#include "modules/device/network_reachability_controller.h"

namespace {

constexpr float kStartUpPause = 1.0f;
constexpr float kTimeToStartVideo = 0.5f;
constexpr float kWatchInterval = 0.1f;
constexpr double kSkippableAfter = 5.0;

void CallWheneverOnline(const engine::Listener<>& listener) {
    NetworkReachabilityController::Instance->AddNetworkReachableEvent(listener, true, true);
}

}  // namespace

void UniversalAdsController::ShowInterstetialAd(Callback closed, Callback skipped) {
    if (Request(interstitial, {.skipped = std::move(skipped), .closed = std::move(closed)})) return;
    engine::log::Error(
        "'InterstetialAd' not ready yet. Please use 'IsInterstetialAdReady' to ensure to show your ad");
}

void UniversalAdsController::ShowRewardVideoAd(Callback success, Callback skipped, Callback closed) {
    if (Request(rewarded, {std::move(success), std::move(skipped), std::move(closed)})) return;
    engine::log::Error(
        "'RewardedVideAd' not ready yet. Please use 'IsRewardedVideoAdReady' to ensure to show your ad");
}

void UniversalAdsController::EnableBannerAd() {
    CallWheneverOnline(showBanner);
}

void UniversalAdsController::OnCreate() {
    BecomeLastingInstance(Instance, *this);
}

void UniversalAdsController::OnFirstFrame() {
    if (enableDebugAdNetwork) {
        PrepareDemoNetwork();
    } else {
        StartRoutine(StartNetwork());
    }
}

void UniversalAdsController::PrepareDemoNetwork() {
    afterAdImageReference->Get<engine::Image>()->sprite = afterAdSprite;
    m_VideoPlayerControllerForAds = Owner().Get<engine::VideoPlayer>();
    m_VideoPlayerControllerForAds->clip = videoAdClip;
    skipButtonReference->Get<engine::Button>()->onClick.Add(this, &UniversalAdsController::Skip);
    closeButtonReference->Get<engine::Button>()->onClick.Add(this, &UniversalAdsController::Close);
    interstitial.ready = rewarded.ready = true;
}

engine::Routine UniversalAdsController::StartNetwork() {
    co_await engine::Seconds(kStartUpPause);
    CallWheneverOnline(startNetwork);
    co_await engine::Seconds(kStartUpPause);
    if (showBannerAd) EnableBannerAd();
}

bool UniversalAdsController::Request(Ad& ad, Callbacks callbacks) {
    if (onScreen) return false;
    ad.callbacks = std::move(callbacks);
    if (!enableDebugAdNetwork || !ad.ready) return false;
    ad.ready = false;
    onScreen = &ad;
    playing = StartRoutine(PlayDemoAd());
    return true;
}

engine::Routine UniversalAdsController::PlayDemoAd() {
    const engine::Ref<engine::VideoPlayer> video = m_VideoPlayerControllerForAds;
    cameraReference->SetActive(true);
    ShowCloseScreen(false);
    video->Play();
    co_await engine::Seconds(kTimeToStartVideo);

    while (video->IsPlaying()) {
        if (onScreen == &interstitial && video->Time() >= kSkippableAfter)
            skipButtonReference->SetActive(true);
        co_await engine::Seconds(kWatchInterval);
    }
    ShowCloseScreen(true);
    if (video->GetState() == engine::VideoPlayer::State::Ended) onScreen->callbacks.success();
}

void UniversalAdsController::ShowCloseScreen(bool shown) const {
    skipButtonReference->SetActive(false);
    afterAdImageReference->SetActive(shown);
    closeButtonReference->SetActive(shown);
}

void UniversalAdsController::Skip() {
    if (!onScreen) return;
    playing.Stop();
    m_VideoPlayerControllerForAds->Stop();
    ShowCloseScreen(true);
    onScreen->callbacks.skipped();
}

void UniversalAdsController::Close() {
    cameraReference->SetActive(false);
    ShowCloseScreen(false);
    playing.Stop();
    const Ad* ad = std::exchange(onScreen, nullptr);
    if (!ad) return;
    StartRoutine(ad == &interstitial ? PrepareInterstitial() : PrepareRewarded());
    ad->callbacks.closed();
}

engine::Routine UniversalAdsController::PrepareInterstitial() {
    engine::log::Info("DemoVideoAd - NotReady");
    co_await engine::Seconds(durationForPrepearingVideoAd);
    interstitial.ready = true;
    engine::log::Info("DemoVideoAd - Ready");
}

engine::Routine UniversalAdsController::PrepareRewarded() {
    co_await engine::Seconds(durationForPrepearingRewardVideoAd);
    rewarded.ready = true;
}
