/*
 * Checks the order and timing of the events that house ads report. The card builder only stores
 * the action that closes the card, so a test decides when to call it. Events arrive on later
 * frames, hence the Steps between a call and the check of what was heard.
 */
#include "engine/services/house_ads.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using engine::AdFormat;
using testing::ElementsAre;

struct HouseAds : testing::Test {
    HouseAds() {
        // Only rewarded ads are listened to; what an interstitial reports does not reach heard.
        engine::AdEvents& events = ads.EventsOf(AdFormat::Rewarded);
        Note(events.onLoaded, "loaded");
        Note(events.onDisplayed, "displayed");
        Note(events.onDisplayFailed, "display failed");
        Note(events.onRewarded, "rewarded");
        Note(events.onHidden, "hidden");
    }

    void Note(engine::AdEvents::UnitEvent& event, const char* name) {
        event.Add([this, name](const std::string&) { heard.emplace_back(name); });
    }

    std::function<void()> close;
    engine::HouseAds ads{{
        .banner = [](engine::SceneObject&, engine::Color) {},
        .card = [this](engine::SceneObject&, std::function<void()> action) { close = std::move(action); },
    }};
    std::vector<std::string> heard;
    test::TestEngine game;
};

TEST_F(HouseAds, ARewardedCardPaysOnceAndThenHides) {
    ads.Load(AdFormat::Rewarded, "unit");
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
    game.Step(2);

    ads.Show(AdFormat::Rewarded, "unit", "shop");
    EXPECT_TRUE(engine::FindObject("House ad"));
    game.Step(2);
    close();
    // Closing twice still leads to a single rewarded and a single hidden.
    close();
    EXPECT_THAT(heard, ElementsAre("loaded", "displayed"));

    game.Step(2);
    EXPECT_THAT(heard, ElementsAre("loaded", "displayed", "rewarded", "hidden"));
    EXPECT_FALSE(engine::FindObject("House ad"));
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
}

TEST_F(HouseAds, OneCardDoesNotCoverAnother) {
    ads.Load(AdFormat::Interstitial, "other");
    ads.Load(AdFormat::Rewarded, "unit");
    game.Step(2);
    ads.Show(AdFormat::Interstitial, "other", "");
    // Fails because the interstitial's card is still open; the "loaded" expected below is the
    // rewarded ad's own.
    ads.Show(AdFormat::Rewarded, "unit", "");
    game.Step(2);
    EXPECT_THAT(heard, ElementsAre("loaded", "display failed"));
}

}  // namespace
