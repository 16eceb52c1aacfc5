/*
 * Follows coins and points from a hit to the player's account. The fixture starts a level where a
 * coin is worth 5 and a point 1000, and boosters are wired to the coins. The tests compare three
 * things at chosen moments: what is visibly in the air, what the level has earned and what the
 * balance holds. Much depends on when a value is credited, since a coin may be paid on the hit, on
 * landing or at the end of the level.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "modules/coins/coin_stage_test.h"
#include "modules/demo_ads/global_monetization_state_controller.h"
#include "modules/earning/coin_earning_controller.h"
#include "modules/earning/point_earning_controller.h"
#include "modules/gameplay/time_controller.h"
#include "modules/template_pools/pre_loaded_template.h"
#include "scenes/video/ad_stage.h"

namespace {

class Earning : public test::CoinStageTest {
protected:
    Earning() {
        engine::Build([this] {
            coins = test::AddCoinEarning();
            points = test::AddPointEarning();
            coins->globalMonetizationStateControllerReference = test::AddBoosters();
        });
        coins->PreProcess(5.0, 0.0f);
        points->PreProcess(1000.0);
    }

    void Hit(double multiplier = 1.0) { coins->AddCoinToUser(false, {}, engine::kRight, {}, multiplier); }

    // Coins that have landed stay as inactive children for later use, so only active ones count as
    // flying.
    long CoinsInTheAir() const {
        return std::ranges::count_if(coins->GetTransform().Children(),
                                     [](const auto& coin) { return coin->Owner().IsActive(); });
    }

    double Earned() const { return coins->GetNumberOfCoinEarnedInThisLevel(); }

    engine::Ref<CoinEarningController> coins;
    engine::Ref<PointEarningController> points;
};

TEST_F(Earning, AHitIsCreditedAtOnceOrOnReachingTheHudAndDoubledByTheBooster) {
    coins->isMoveTowardsHUD = false;
    Hit(3.0);
    // The value is 5 * 3 = 15 and is there before any time has passed. The run after it lets the
    // coin land, so that the next hit can use it again.
    EXPECT_EQ(Earned(), 15.0);
    game.Run(1.5f);

    coins->isMoveTowardsHUD = true;
    engine::Prefs().SetInt("TRACKER_FOR_ACTIVE_Earning_MONETIZATION", 1);
    // Now the coin pays on arrival, so 0.2 seconds later the level still stands at 15. The booster
    // doubles this hit to 5 * 3 * 2 = 30, which brings the balance to 45.
    Hit(3.0);
    game.Run(0.2f);
    EXPECT_EQ(Earned(), 15.0);
    game.Run(2.0f);
    EXPECT_NEAR(Balance(), 45.0, 1e-9);
    EXPECT_EQ(CoinsInTheAir(), 0);
    EXPECT_EQ(coins->GetTransform().ChildCount(), 1) << "the coin is reused";
}

TEST_F(Earning, QuickHitsRideOnTheNextCoinOrAreCreditedAtTheEnd) {
    Hit();
    game.Run(0.05f);
    // Comes too soon after the first coin to get one of its own. Its 5 waits and flies with the
    // coin of the third hit, while the fourth hit has to wait in turn. After landing the level has
    // 5 + 10 = 15, and PostProcess adds the last 5.
    Hit();
    EXPECT_EQ(CoinsInTheAir(), 1);
    game.Run(0.15f);
    Hit();
    Hit();
    EXPECT_EQ(CoinsInTheAir(), 2);
    game.Run(2.0f);
    EXPECT_EQ(Earned(), 15.0);
    coins->PostProcess();
    EXPECT_EQ(Earned(), 20.0);
}

TEST_F(Earning, CoinsInTheAirSurviveTheChangeOfLevelAndKeepTheirRealPace) {
    // Measures a flight in engine steps, not in game time, so slow motion would show up as a much
    // larger number. The cap of 500 ends the loop if a coin never lands.
    const auto framesInTheAir = [this](bool changeLevel) {
        Hit();
        if (changeLevel) {
            coins->PostProcess();
            coins->PreProcess(7.0, 0.0f);
        }
        int frames = 0;
        for (; CoinsInTheAir() > 0 && frames < 500; ++frames) game.Step();
        return frames;
    };
    const int usual = framesInTheAir(false);
    TimeController::Instance->DoSlowMotion(false, 0.01f, 0.5f);
    game.Step(2);
    EXPECT_NEAR(framesInTheAir(true), usual, 2);
    // The coin was hit when coins were worth 5 and lands in a level where they are worth 7. It
    // keeps its old value and is counted in the new level.
    EXPECT_EQ(Earned(), 5.0);
}

TEST_F(Earning, CoinsAndLabelsArriveOnTimeAtSixtyFrames) {
    coins->isMoveTowardsHUD = false;
    coins->AddCoinToUser(false, {}, engine::kRight * 5.0f, {}, 1.0);  // 0.475 s of jump, 0.0375 s of flight
    points->AddPointToUser({}, engine::kRight * 3.0f, 1.0);           // 0.975 s of jump, 0.32 s of flight
    const auto labelsInTheAir = [this] {
        return std::ranges::count_if(
            points->transformRefereneOfWorldSpaceCanvas->Owner().GetAllInChildren<engine::Label>(),
            [](const auto& label) { return label->Owner().IsActive(); });
    };
    // The coin needs 0.475 + 0.0375 = 0.5125 seconds, so it flies at 0.45 and is gone at 0.6. The
    // label needs 0.975 + 0.32 = 1.295, which lies between the checks at 1.2 and 1.4.
    game.Run(0.45f);
    EXPECT_EQ(CoinsInTheAir(), 1);
    game.Run(0.15f);
    EXPECT_EQ(CoinsInTheAir(), 0);
    game.Run(0.6f);
    EXPECT_EQ(labelsInTheAir(), 1);
    game.Run(0.2f);
    EXPECT_EQ(labelsInTheAir(), 0);
}

TEST_F(Earning, ABurstShowsEveryCoinEvenPastTheEndOfTheLevel) {
    coins->AddMultipleCoinToUser(3, {}, engine::kRight, {}, 1.0, 0.05f);
    // A burst of zero must add no coin and no money.
    coins->AddMultipleCoinToUser(0, {}, engine::kRight, {}, 1.0, 0.05f);
    // The level ends with one coin out and two still to come at 0.05 second intervals. They must
    // appear all the same, and all three are paid: 3 * 5 = 15.
    coins->PostProcess();
    EXPECT_EQ(CoinsInTheAir(), 1);
    game.Run(0.2f);
    EXPECT_EQ(CoinsInTheAir(), 3);
    game.Run(2.5f);
    EXPECT_NEAR(Balance(), 15.0, 1e-9);
}

TEST_F(Earning, AnEmptyPoolShowsNothingAndLosesNothing) {
    // With no coin to carry it, the value of the hit waits until PostProcess credits it. Points do
    // not depend on their label and are counted at once.
    coins->coinContainer = points->pointContainer = engine::CreateObject("Empty").Add<PreLoadedTemplate>();
    Hit();
    points->AddPointToUser({}, engine::kUp, 1.0);
    coins->PostProcess();
    EXPECT_EQ(Earned(), 5.0);
    EXPECT_EQ(points->GetNumberOfPointEarnedInThisLevel(), 1000.0);
}

TEST_F(Earning, PointsAreCountedAndRiseAsALabelThatShrinksAway) {
    points->AddPointToUser({}, engine::kRight, 2.0, engine::colors::kRed);
    // 1000 * 0.999 = 999 stays just under the limit where the text is shortened, while 2000
    // becomes "2K$". With no colour given the label is white.
    points->AddPointToUser({}, {}, 0.999);
    const auto labels =
        points->transformRefereneOfWorldSpaceCanvas->Owner().GetAllInChildren<engine::Label>();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text + labels[1]->text, "2K$999$");
    EXPECT_EQ(labels[0]->color, engine::colors::kRed);
    EXPECT_EQ(labels[1]->color, engine::colors::kWhite);

    const engine::Transform& first = labels[0]->GetTransform();
    // Once the label has risen past 1 it must have kept the x position its jump ended at and
    // shrunk to about half its size.
    ASSERT_TRUE(game.RunUntil([&] { return first.Position().y > 1.0f; }));
    EXPECT_FLOAT_EQ(first.Position().x, 1.0f);
    EXPECT_NEAR(first.LocalScale().x, 0.5f, 0.06f);
    game.Run(1.0f);
    EXPECT_FALSE(first.Owner().IsActive());
    EXPECT_EQ(points->GetNumberOfPointEarnedInThisLevel(), 2999.0);
    // Points add up for the level, 2000 + 999, but never become money.
    EXPECT_EQ(Balance(), 0.0);
}

}  // namespace
