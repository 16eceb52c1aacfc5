#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
class VideoPlayer;
}  // namespace engine

/// The gameplay library's ads. Its one network is a demo, which plays a clip on the `engine::VideoPlayer` of
/// its object; without that no ad is ever ready, and it needs a `NetworkReachabilityController`.
class UniversalAdsController : public engine::Component {
public:
    using Callback = engine::Listener<>;

    static inline engine::Ref<UniversalAdsController> Instance;

    bool showBannerAd = false;
    bool enableDebugAdNetwork = false;
    /// Game seconds from closing an ad until the next of its kind is ready.
    float durationForPrepearingRewardVideoAd = 0.0f;
    float durationForPrepearingVideoAd = 0.0f;

    std::shared_ptr<engine::Sprite> afterAdSprite;
    std::filesystem::path videoAdClip;
    engine::Ref<engine::SceneObject> cameraReference;        ///< Everything that shows while an ad is up.
    engine::Ref<engine::SceneObject> afterAdImageReference;  ///< Carries an image.
    engine::Ref<engine::SceneObject> skipButtonReference;
    engine::Ref<engine::SceneObject> closeButtonReference;

    bool IsInterstetialAdReady() const { return enableDebugAdNetwork && m_IsDemoVideoAdReady; }
    bool IsRewardedVideoAdReady() const { return enableDebugAdNetwork && m_IsDemoRewardedVideoAdReady; }
    bool IsBannerAdReady() const { return false; }

    // A request logs an error instead if its kind is not ready, or any ad is on screen.
    /// It can be skipped after five seconds.
    void ShowInterstetialAd(Callback closed = {}, Callback skipped = {});
    /// `success` is called only when the video has played to its end.
    void ShowRewardVideoAd(Callback success, Callback skipped, Callback closed);
    void ShowRewardVideoAd(Callback success = {}, Callback closed = {}) {
        ShowRewardVideoAd(success, {}, closed);
    }
    void EnableBannerAd();

    // These call what the last request of that kind gave.
    void InvokeSkippedEventForInterstetialAd() const { OnInterstetialAdSkipedEvent(); }
    void InvokeClosedEventForInterstetialAd() const { OnInterstetialAdClosedEvent(); }
    void InvokeSuccessfulEventForRewardVideoAd() const { OnRewardedVideoAdSuccessfullyCompletedEvent(); }
    void InvokeSkippedEventForRewardVideoAd() const { OnRewardedVideoAdSkipedEvent(); }
    void InvokeClosedEventForRewardVideoAd() const { OnRewardedVideoAdClosedEvent(); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void PrepareDemoNetwork();
    engine::Routine StartNetwork();

    /// Returns whether the ad is now showing.
    bool Request(bool isInterstitial);
    engine::Routine PlayDemoAd();
    void ShowCloseScreen(bool shown) const;
    void Skip();
    void Close();
    engine::Routine PrepareInterstitial();
    engine::Routine PrepareRewarded();

    // Where a real network would be started and its banner shown.
    Callback startNetwork = [] {};
    Callback showBanner = [] {};

    engine::Ref<engine::VideoPlayer> m_VideoPlayerControllerForAds;
    bool m_IsAdvertisementVideoAd = false;  ///< Whether the ad on screen is an interstitial.
    bool m_IsAdvertisementAdStopedForecfully = false;
    bool m_IsDemoRewardedVideoAdReady = false;
    bool m_IsDemoVideoAdReady = false;
    bool adOnScreen = false;
    engine::RoutineHandle playing;

    // Those of the last request of each kind.
    Callback OnInterstetialAdSkipedEvent;
    Callback OnInterstetialAdClosedEvent;
    Callback OnRewardedVideoAdSuccessfullyCompletedEvent;
    Callback OnRewardedVideoAdSkipedEvent;
    Callback OnRewardedVideoAdClosedEvent;
};
