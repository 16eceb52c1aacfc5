/*
 * Exercises the MAXMan facade against a scripted ad network. The tests call its static methods as
 * a game would, raise the network's events by hand and compare the calls that the network
 * recorded. Time is advanced through the test engine, which makes gaps between ads, retry delays
 * and the repeated hiding of the banner measurable.
 */
#include "sdk/ads/max_man.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/scripted_services.h"
#include "support/test_engine.h"

namespace {

using engine::AdEvents;
using testing::ElementsAre;
using VantorSDK::MAXMan;

struct Ads : testing::Test {
    // The unit ids are set before the module is initialized, and they reappear in the recorded
    // calls, as in "show full" or "load reward".
    MAXMan& Start() {
        auto& facade = engine::CreateObject("Ads").Add<MAXMan>();
        facade.interstitialUnitID = {"full"};
        facade.rewardedAdUnitID = {"reward"};
        facade.bannerAdUnitID = {"banner"};
        facade.InitializeSuperEarly(true, {});
        return facade;
    }

    test::ScriptedServices services;
    // This reference and the two below are bound through services, so the order of these fields
    // matters.
    test::ScriptedAds& ads = *services.ads;
    AdEvents& interstitial = ads.EventsOf(engine::AdFormat::Interstitial);
    AdEvents& rewarded = ads.EventsOf(engine::AdFormat::Rewarded);
    test::TestEngine game{{.services = services.All()}};
};

TEST_F(Ads, InterstitialsKeepTheirDistanceInRealTime) {
    Start();
    // Game time stands still from here on, yet the gap after an interstitial must still run out.
    engine::time::SetScale(0.0f);
    MAXMan::ShowInterstitial();
    // A failed display does not start the gap, so the next request goes through at once and makes
    // the second show.
    interstitial.onDisplayFailed.Raise("full");
    MAXMan::ShowInterstitial();
    EXPECT_EQ(ads.Count("show full"), 2);

    interstitial.onHidden.Raise("full");
    EXPECT_EQ(ads.Count("load full"), 3);
    // The gap is 15 seconds by default. After 14.9 about a tenth is left, hence the "0." in the
    // log, and after 15.1 it is over.
    game.Run(14.9f);
    MAXMan::ShowInterstitial();
    EXPECT_EQ(game.CountLogged("will be skipped for the next 0."), 1);
    game.Run(0.2f);
    // The skipped request was dropped and not queued, so the end of the gap shows nothing by
    // itself.
    EXPECT_EQ(ads.Count("show full"), 2);

    // A request without a loaded ad is logged but starts no new gap, and the next one succeeds
    // straight away.
    ads.hasAd = false;
    MAXMan::ShowInterstitial();
    EXPECT_EQ(game.CountLogged("Interstitial Ad (full), is not ready yet "), 1);
    ads.hasAd = true;
    MAXMan::ShowInterstitial();
    EXPECT_EQ(ads.Count("show full"), 3);
}

TEST_F(Ads, TheLimitOnlyMovesLater) {
    Start();
    MAXMan::Set_InterstitialSkipTimeAfterRV(30.0f);
    MAXMan::Set_MinimumInterstitialGap(12.0f);
    MAXMan::ShowRV("shop");
    // The reward, earned at about 0 seconds, blocks interstitials until 30.
    rewarded.onRewarded.Raise("reward");

    game.Run(10.0f);
    interstitial.onHidden.Raise("full");
    // An interstitial closed at 10 seconds asks for 10 + 12 = 22, which is earlier than 30 and
    // changes nothing. The one closed at 20 asks for 32 and moves the limit.
    EXPECT_NEAR(MAXMan::SkipInterstitialUntil(), 30.0f, 0.01f);
    game.Run(10.0f);
    interstitial.onHidden.Raise("full");
    EXPECT_NEAR(MAXMan::SkipInterstitialUntil(), 32.0f, 0.01f);
}

TEST_F(Ads, FailedLoadsBackOffUntilOneSucceeds) {
    Start();
    for (const auto& [eventsOfKind, unitOfKind] :
         {std::pair(&interstitial, "full"), std::pair(&rewarded, "reward")}) {
        // Named anew: clang cannot capture a structured binding yet.
        auto* const events = eventsOfKind;
        const char* const unit = unitOfKind;
        const std::string load = std::string("load ") + unit;
        // Raises one failure and measures the whole seconds until the unit is loaded again. The
        // limit of 70 seconds leaves room for the longest delay of 64.
        const auto secondsToRetry = [&] {
            const int loads = ads.Count(load);
            const float failedAt = engine::time::Now();
            events->onLoadFailed.Raise(unit);
            EXPECT_TRUE(game.RunUntil([&] { return ads.Count(load) > loads; }, 70.0f));
            return engine::RoundToInt(engine::time::Now() - failedAt);
        };
        // The delay doubles with each failure in a row and stays at 64. A successful load puts it
        // back to 2.
        for (const int expected : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToRetry(), expected) << unit;
        events->onLoaded.Raise(unit);
        EXPECT_EQ(secondsToRetry(), 2) << unit;
    }
}

TEST_F(Ads, ARewardedRequestIsAnsweredExactlyOnce) {
    Start();
    const struct {
        std::vector<AdEvents::UnitEvent*> events;
        bool paidOut;
    } cases[] = {
        {{&rewarded.onHidden, &rewarded.onRewarded}, false},
        {{&rewarded.onDisplayFailed, &rewarded.onHidden}, false},
        {{&rewarded.onDisplayed, &rewarded.onRewarded, &rewarded.onHidden}, true},
    };
    for (const auto& c : cases) {
        std::vector<bool> first;
        std::vector<bool> second;
        MAXMan::ShowRV("shop", [&](bool result) { first.push_back(result); });
        // This request arrives while the first is still open. It is answered with false and takes
        // no part in the outcome of the first.
        MAXMan::ShowRV("other", [&](bool result) { second.push_back(result); });
        EXPECT_THAT(first, ElementsAre());
        for (const auto* event : c.events) event->Raise("reward");

        EXPECT_THAT(first, ElementsAre(c.paidOut));
        EXPECT_THAT(second, ElementsAre(false));
        EXPECT_EQ(MAXMan::SkipInterstitialUntil() > 0.0f, c.paidOut);
    }
    EXPECT_EQ(ads.Count("show reward shop"), 3);

    ads.hasAd = false;
    // An empty optional does not equal false, so the check below also proves that the callback ran
    // before ShowRV returned.
    std::optional<bool> result;
    MAXMan::ShowRV("shop", [&](bool paidOut) { result = paidOut; });
    EXPECT_EQ(result, false);
}

TEST_F(Ads, TheBannerIsShownOnceAndHiddenAgainEverySecond) {
    Start();
    MAXMan::ShowBanner();
    // Hiding directly after showing wins: "banner on" never reaches the network, while "banner
    // off" is repeated.
    MAXMan::HideBanner();
    game.Run(2.5f);
    EXPECT_EQ(ads.Count("banner off"), 3);
    EXPECT_EQ(ads.Count("banner on"), 0);

    ads.calls.clear();
    MAXMan::ShowBanner();
    // Five seconds of showing yield a single "banner on", and the repeated hiding pauses
    // meanwhile.
    game.Run(5.0f);
    MAXMan::HideBanner();
    game.Step();
    EXPECT_THAT(ads.calls, ElementsAre("banner on", "banner off"));
}

TEST_F(Ads, WhatIsNotSetUpOnlyLogsErrors) {
    // No module exists yet, so each of the two setters logs an error instead of storing its value.
    MAXMan::Set_MinimumInterstitialGap(1.0f);
    MAXMan::Set_InterstitialSkipTimeAfterRV(1.0f);
    EXPECT_THAT(game.TakeErrors(), testing::SizeIs(2));

    // This module has no unit ids. Each request then logs its own error, a rewarded one also
    // answers false if it has a callback, and the network is not called at all.
    engine::CreateObject("Ads").Add<MAXMan>().InitializeSuperEarly(true, {});
    std::optional<bool> result;
    MAXMan::ShowInterstitial();
    MAXMan::ShowBanner();
    MAXMan::ShowRV("shop");
    MAXMan::ShowRV("shop", [&](bool paidOut) { result = paidOut; });
    EXPECT_EQ(result, false);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("interstitial AD not setup!", "banner AD not setup!",
                                               "rewarded AD not setup!", "rewarded AD not setup!"));
    EXPECT_THAT(ads.calls, ElementsAre());
}

}  // namespace
