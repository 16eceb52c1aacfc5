/*
 * Simulates an ad network with a local video clip. A request claims the screen and starts
 * PlayDemoAd, which watches the clip and then brings up the close screen; the skip and close
 * buttons act on the same state from outside the routine. Closing frees the screen and starts the
 * delay after which that kind of ad is ready again. The adOnScreen flag keeps it to one ad at a
 * time, of either kind.
 */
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
    // While an ad is up, its callbacks must survive a request that is about to be refused.
    if (!adOnScreen) {
        OnInterstetialAdSkipedEvent = std::move(skipped);
        OnInterstetialAdClosedEvent = std::move(closed);
    }
    if (Request(/*isInterstitial=*/true)) return;
    engine::log::Error(
        "'InterstetialAd' not ready yet. Please use 'IsInterstetialAdReady' to ensure to show your ad");
}

void UniversalAdsController::ShowRewardVideoAd(Callback success, Callback skipped, Callback closed) {
    if (!adOnScreen) {
        OnRewardedVideoAdSuccessfullyCompletedEvent = std::move(success);
        OnRewardedVideoAdSkipedEvent = std::move(skipped);
        OnRewardedVideoAdClosedEvent = std::move(closed);
    }
    if (Request(/*isInterstitial=*/false)) return;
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
    // Set last, since Request goes by these flags and the player and buttons have to be in place
    // by then.
    m_IsDemoVideoAdReady = m_IsDemoRewardedVideoAdReady = true;
}

engine::Routine UniversalAdsController::StartNetwork() {
    co_await engine::Seconds(kStartUpPause);
    CallWheneverOnline(startNetwork);
    // Puts a second between registering the network start and the banner, two seconds after the
    // first frame in all.
    co_await engine::Seconds(kStartUpPause);
    if (showBannerAd) EnableBannerAd();
}

bool UniversalAdsController::Request(bool isInterstitial) {
    // A reference, so that clearing it below uses up only the requested kind.
    bool& ready = isInterstitial ? m_IsDemoVideoAdReady : m_IsDemoRewardedVideoAdReady;
    if (adOnScreen || !enableDebugAdNetwork || !ready) return false;
    ready = false;
    adOnScreen = true;
    m_IsAdvertisementVideoAd = isInterstitial;
    // Left over from a skipped ad, this would end the next one's watch loop at once.
    m_IsAdvertisementAdStopedForecfully = false;
    playing = StartRoutine(PlayDemoAd());
    return true;
}

engine::Routine UniversalAdsController::PlayDemoAd() {
    const engine::Ref<engine::VideoPlayer> video = m_VideoPlayerControllerForAds;
    cameraReference->SetActive(true);
    ShowCloseScreen(false);
    video->Play();
    // Gives the player time to begin; if it were not yet playing, the loop below would end
    // straight away.
    co_await engine::Seconds(kTimeToStartVideo);

    while (video->IsPlaying() && !m_IsAdvertisementAdStopedForecfully) {
        // Measured in the clip's own time, and for interstitials only; a rewarded ad never shows
        // the button.
        if (m_IsAdvertisementVideoAd && video->Time() >= kSkippableAfter)
            skipButtonReference->SetActive(true);
        co_await engine::Seconds(kWatchInterval);
    }
    // Read before Stop, which may change the state. A clip that stopped for another reason than
    // reaching its end earns no reward.
    const bool watchedToTheEnd = video->GetState() == engine::VideoPlayer::State::Ended;
    video->Stop();
    ShowCloseScreen(true);
    // Called while the close screen is up, so success comes before the closed callback.
    if (!m_IsAdvertisementVideoAd && watchedToTheEnd) OnRewardedVideoAdSuccessfullyCompletedEvent();
}

void UniversalAdsController::ShowCloseScreen(bool shown) const {
    // Hidden in both cases: playback starts without the button, and the close screen has no use
    // for it.
    skipButtonReference->SetActive(false);
    afterAdImageReference->SetActive(shown);
    closeButtonReference->SetActive(shown);
}

void UniversalAdsController::Skip() {
    if (!adOnScreen) return;
    // Makes the watch loop in PlayDemoAd end at its next look, up to a tenth of a second later.
    // The ad still counts as on screen until Close, so a skipped ad calls its skipped callback
    // first and its closed one afterwards.
    m_IsAdvertisementAdStopedForecfully = true;
    m_VideoPlayerControllerForAds->Stop();
    ShowCloseScreen(true);
    (m_IsAdvertisementVideoAd ? OnInterstetialAdSkipedEvent : OnRewardedVideoAdSkipedEvent)();
}

// The routine is stopped, so that it cannot bring back the screen that this hides.
void UniversalAdsController::Close() {
    cameraReference->SetActive(false);
    ShowCloseScreen(false);
    playing.Stop();
    // Cleared before the callback, so a closed callback may already request the other kind of ad.
    // A press with no ad up goes no further.
    if (!std::exchange(adOnScreen, false)) return;
    StartRoutine(m_IsAdvertisementVideoAd ? PrepareInterstitial() : PrepareRewarded());
    (m_IsAdvertisementVideoAd ? OnInterstetialAdClosedEvent : OnRewardedVideoAdClosedEvent)();
}

engine::Routine UniversalAdsController::PrepareInterstitial() {
    engine::log::Info("DemoVideoAd - NotReady");
    // No second wait for the same kind can overlap this one, as a new ad needs the flag that is
    // set below.
    co_await engine::Seconds(durationForPrepearingVideoAd);
    m_IsDemoVideoAdReady = true;
    engine::log::Info("DemoVideoAd - Ready");
}

engine::Routine UniversalAdsController::PrepareRewarded() {
    co_await engine::Seconds(durationForPrepearingRewardVideoAd);
    m_IsDemoRewardedVideoAdReady = true;
}
