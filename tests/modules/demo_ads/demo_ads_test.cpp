/*
 * Plays demo ads from short clips made for the purpose, then uses them to switch on a timed
 * booster. Each callback adds a word to one shared string, so a single comparison proves which
 * callbacks ran, in what order and how often. Clip lengths and run times are chosen to stop just
 * before and just after each expected change. The booster tests also write and read the saved
 * preferences that carry a running countdown over a restart.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "modules/demo_ads/global_monetization_state_controller.h"
#include "modules/demo_ads/ui_monetization_controller.h"
#include "modules/demo_ads/universal_ads_controller.h"
#include "modules/device/network_reachability_controller.h"
#include "scenes/video/ad_stage.h"
#include "scenes/video/video_clips.h"
#include "support/widget_presses.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class DemoAds : public testing::Test {
protected:
    // A path without a clip is accepted too, which is how a test gets a video that fails. The step
    // lets the new objects start before they are used.
    void OpenAds(const std::filesystem::path& clip) {
        engine::Build([&] { ads = test::AddDemoAds(clip); });
        game.Step();
    }

    // The listener keeps a pointer to the fixture, so it must not be called after the fixture is
    // gone.
    engine::Listener<> Noting(const char* word) {
        return [this, word] { heard += word; };
    }

    void ShowRewarded() { ads->ShowRewardVideoAd(Noting("success "), Noting("skipped "), Noting("closed ")); }

    test::TestEngine game;
    engine::Ref<UniversalAdsController> ads;
    std::string heard;
};

TEST_F(DemoAds, ARewardedAdCannotBeSkippedAndPaysAtItsEnd) {
    OpenAds(test::WritePlainClip(6.0f));
    ShowRewarded();
    // Past five seconds, when an interstitial would offer Skip, a rewarded ad still shows no
    // button and has paid nothing. The next run passes the 6-second end.
    game.Run(5.8f);
    EXPECT_FALSE(engine::FindObject("Skip") || engine::FindObject("Close"));
    EXPECT_EQ(heard, "");
    game.Run(0.5f);
    test::Click(game, "Close");
    EXPECT_EQ(heard, "success closed ");
    EXPECT_FALSE(ads->cameraReference->IsActive());

    // After closing, the next rewarded ad takes about 2 seconds to get ready: not yet at 1.8,
    // ready at 2.1.
    game.Run(1.8f);
    EXPECT_FALSE(ads->IsRewardedVideoAdReady());
    game.Run(0.3f);
    EXPECT_TRUE(ads->IsRewardedVideoAdReady());
}

TEST_F(DemoAds, AnInterstitialCanBeSkippedAfterFiveSecondsAndFollowedAtOnce) {
    OpenAds(test::WritePlainClip(8.0f));
    // The first callback opens a rewarded ad from within the handling of this one. The controller
    // must therefore have finished with the first ad before calling it, or the new request would
    // be refused as made during an ad.
    ads->ShowInterstetialAd([this] { ShowRewarded(); }, Noting("skipped "));
    game.Run(4.9f);
    EXPECT_FALSE(engine::FindObject("Skip"));
    game.Run(0.3f);
    test::Click(game, "Skip");
    test::Click(game, "Close");
    // Counts within the second ad: its clip lasts 8 seconds, so at 7.5 it has paid nothing and at
    // 8.5 it has.
    game.Run(7.5f);
    EXPECT_EQ(heard, "skipped ");
    EXPECT_EQ(game.CountLogged("DemoVideoAd - Ready"), 1);
    game.Run(1.0f);
    EXPECT_EQ(heard, "skipped success ");
}

TEST_F(DemoAds, AVideoThatFailsPaysNothing) {
    OpenAds(game.DataFolder() / "missing");
    ShowRewarded();
    // The failed video must still let the user out: Close works within a second, and neither
    // success nor skipped is reported. The failure is logged once.
    game.Run(1.0f);
    test::Click(game, "Close");
    EXPECT_EQ(heard, "closed ");
    EXPECT_EQ(game.TakeErrors().size(), 1u);
}

TEST_F(DemoAds, RequestsDuringAnAdAreRefusedAndChangeNothing) {
    OpenAds(test::WritePlainClip(1.0f));
    ShowRewarded();
    // Both requests come while the first ad is on screen. If either replaced the stored callbacks,
    // "usurper" would turn up in the string; instead each logs one error and the first ad ends as
    // usual.
    ads->ShowRewardVideoAd(Noting("usurper"), Noting("usurper"));
    ads->ShowInterstetialAd(Noting("usurper"));
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(StartsWith("'RewardedVideAd'"), StartsWith("'InterstetialAd'")));
    game.Run(1.3f);
    test::Click(game, "Close");
    EXPECT_EQ(heard, "success closed ");
    EXPECT_TRUE(ads->IsInterstetialAdReady());
}

TEST_F(DemoAds, WithoutTheDemoNetworkNothingIsEverReady) {
    engine::CreateObject("Network").Add<NetworkReachabilityController>();
    // The controller is added directly here, not through AddDemoAds, so no ad ever gets ready and
    // the request ends in an error.
    ads = engine::CreateObject("Ads").Add<UniversalAdsController>();
    ads->showBannerAd = true;
    game.Run(3.0f);
    ads->ShowInterstetialAd();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith("'InterstetialAd'")));
}

// Adds the boosters to the ad fixture. A test that calls Start without OpenAds runs them with no
// ads to offer.
class Boosters : public DemoAds {
protected:
    static constexpr const char* kRemaining = "TRACKER_FOR_REMAINING_TIME_Earning";

    void Start() {
        engine::Build([this] { boosters = test::AddBoosters(); });
        booster = boosters->earningBooster;
        // The listeners are bound before StartMonetization because a saved booster can end during
        // that very call.
        booster->OnMonetizationStart.Bind(Noting("start "));
        booster->OnMonetizationEnd.Bind(Noting("end "));
        boosters->StartMonetization();
    }

    void StartActive(int seconds) {
        // The saved state has to be written before Start, which reads it: the remaining time is on
        // the label as soon as Start returns.
        engine::Prefs().SetInt("TRACKER_FOR_ACTIVE_Earning_MONETIZATION", 1);
        engine::Prefs().SetInt(kRemaining, seconds);
        Start();
    }

    bool PanelShows() const { return booster->panelAnimatorReference->CurrentState() == "APPEAR"; }

    engine::Ref<GlobalMonetizationStateController> boosters;
    engine::Ref<UIMonetizationController> booster;
};

TEST_F(Boosters, AWatchedAdStartsACountdownThatEndsTheBooster) {
    OpenAds(test::WritePlainClip(1.0f));
    Start();
    // Set after the booster has started but before the offer is taken, and it still counts: the
    // label shows 00:03. The booster then lives through 2.9 seconds and is over at 3.1.
    booster->durationForMonetization = 3;
    game.Run(1.5f);
    test::Click(game, "Earning offer");
    ASSERT_TRUE(game.RunUntil([this] { return booster->panelForPurchased->IsActive(); }));
    EXPECT_TRUE(boosters->IsCoinEarnBoostEnabled());
    EXPECT_FALSE(boosters->IsWaterBoostEnabled());
    EXPECT_EQ(booster->remainingTimeText->text, "00:03");
    game.Run(2.9f);
    EXPECT_EQ(heard, "start start ");
    game.Run(0.2f);
    EXPECT_EQ(heard, "start start end ");
    EXPECT_FALSE(boosters->IsCoinEarnBoostEnabled() || PanelShows());
}

TEST_F(Boosters, AnOfferNeedsAnAdAndGoesAgainWhenIgnored) {
    Start();
    // RunUntil returns false when the time passes without the condition coming true, so this
    // expects no offer for 5 seconds while there are no ads.
    EXPECT_FALSE(game.RunUntil([this] { return PanelShows(); }, 5.0f));
    OpenAds(test::WritePlainClip(1.0f));
    ASSERT_TRUE(game.RunUntil([this] { return PanelShows(); }, 2.0f));
    // An ignored offer stays for at least 4.9 seconds and is gone by 4.9 + 4.3 = 9.2.
    EXPECT_FALSE(game.RunUntil([this] { return !PanelShows(); }, 4.9f));
    EXPECT_TRUE(game.RunUntil([this] { return !PanelShows(); }, 4.3f));
}

TEST_F(Boosters, TimeRunsOnlyWhileStartedAndResumesAfterARestart) {
    StartActive(600);
    EXPECT_EQ(booster->remainingTimeText->text, "10:00");
    // Stopping and then starting twice must leave one countdown running. After 5.5 seconds five
    // whole seconds are gone, 600 - 5 = 595; two countdowns would have taken about twice that. The
    // 5 seconds after the stop cost nothing.
    boosters->StopMonetization();
    boosters->StartMonetization();
    boosters->StartMonetization();
    game.Run(5.5f);
    boosters->StopMonetization();
    game.Run(5.0f);
    EXPECT_EQ(engine::Prefs().GetInt(kRemaining), 595);
    EXPECT_FALSE(PanelShows());

    // The preferences outlive the restart, so the booster goes on from 595 seconds, which is 9 *
    // 60 + 55.
    game.Restart();
    Start();
    EXPECT_EQ(booster->remainingTimeText->text, "09:55");
}

TEST_F(Boosters, OneSavedWithNoTimeLeftEnds) {
    StartActive(0);
    EXPECT_FALSE(boosters->IsCoinEarnBoostEnabled());
    EXPECT_EQ(heard, "end ");
}

}  // namespace
