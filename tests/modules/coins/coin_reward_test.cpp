/*
 * Tests two ways of handing out coins: a shower that pays an award, and a panel that offers a
 * reward for time spent away. Awards go to a shared instance that takes them one after another and
 * calls back on completion. The panel works from the calendar moment saved when the application
 * loses focus, so its tests move the calendar between losing and regaining focus, or across a
 * restart. Both kinds use the coin stage and read the balance from it.
 */
#include "modules/coins/coin_reward.h"

#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "modules/coins/coin_movement.h"
#include "modules/coins/coin_stage_test.h"
#include "modules/coins/user_retension_manager.h"
#include "modules/progression/skill_tree.h"
#include "support/widget_presses.h"

namespace {

using namespace std::chrono_literals;
using Event = engine::InputEvent::Type;
using RewardShower = test::CoinStageTest;

TEST_F(RewardShower, PaysEachAwardInFullAndInTurn) {
    std::string completed;
    CoinReward::Instance->AwardCoin(0, 303, [&] { completed += 'a'; });
    game.Step(3);
    // Requested while the first award is still running, so it has to wait its turn.
    CoinReward::Instance->AwardCoin(0, 4, [&] {
        completed += 'b';
        // Started from inside a completion callback and worth nothing, this award must still
        // complete. The total is 303 + 4 + 0 = 307.
        CoinReward::Instance->AwardCoin(0, 0, [&] { completed += 'c'; });
    });
    game.Run(4.0f);
    EXPECT_EQ(completed, "abc");
    EXPECT_EQ(Balance(), 307.0);
    EXPECT_EQ(game.CountLogged("###Found Null"), 0);
}

TEST_F(RewardShower, AnAwardCutShortByHidingTheShowerDoesNotHoldUpTheNext) {
    bool second = false;
    CoinReward::Instance->AwardCoin(0, 303);
    game.Step(2);
    // Switching the shower off in the middle of an award must not leave it marked as busy, or the
    // next award would wait forever.
    CoinReward::Instance->Owner().SetActive(false);
    game.Step(2);
    CoinReward::Instance->Owner().SetActive(true);
    CoinReward::Instance->AwardCoin(0, 4, [&] { second = true; });
    game.Run(4.0f);
    EXPECT_TRUE(second);
}

TEST_F(RewardShower, DrawsTheCoinsOfItsLevelAndSpreadsThemOverTheScreen) {
    OnDemandTemplate::Instance->spawnOnExactLevel = true;
    CoinReward::Instance->AwardCoin(3, 5000);
    game.Run(0.9f);
    const auto coins = engine::FindAll<CoinMovement>();
    // 10 coins of 500 make up the 5000.
    EXPECT_EQ(coins.size(), 10u) << "all worth 500";
    for (const auto& coin : coins) {
        const glm::vec3 offset = glm::abs(coin->GetTransform().Position());
        // The limits keep a coin on the screen, and the sum above zero rules out a coin lying
        // exactly in the centre.
        EXPECT_TRUE(offset.x < 2.3f && offset.y < 3.9f && offset.x + offset.y > 0.0f);
    }
}

TEST_F(RewardShower, PaysOnePacketWhenNothingCanBeDrawn) {
    // With no probability left, no item can be drawn. The award is then paid as a single amount,
    // here 26 coins of 50 for 1300.
    for (OnDemandTemplate::Item& item : OnDemandTemplate::Instance->items) item.spawnProbability = 0.0f;
    CoinReward::Instance->AwardCoin(0, 1300);
    game.Run(1.6f);
    EXPECT_EQ(engine::FindAll<CoinMovement>().size(), 26u);
    EXPECT_EQ(Balance(), 1300.0);
}

class WelcomeBack : public test::CoinStageTest {
protected:
    WelcomeBack() { Open(); }

    void Open() {
        engine::Build([this] { manager = test::AddWelcomeBackPanel(); });
        game.Run(1.0f);
    }

    void StayAway(std::chrono::minutes absence) {
        game.Input().Send({Event::FocusLost});
        // This step lets the moment of leaving be saved before the calendar moves. Without it the
        // absence would be measured from the wrong time.
        game.Step();
        game.Clock().calendar += absence;
        game.Input().Send({Event::FocusGained});
        game.Run(1.0f);
    }

    std::string Offer() const {
        // A hidden panel may still hold an old text, so its activity decides.
        return manager->holderReference->IsActive() ? manager->awardAmountText->text : "";
    }

    engine::Ref<UserRetensionManager> manager;
};

TEST_F(WelcomeBack, TheOfferGrowsWithTheWholeAbsenceAndTheBonusSkill) {
    EXPECT_EQ(Offer(), "") << "on the very first start";
    const struct {
        std::chrono::minutes absence;
        int bonusLevel;
        double cost;
        const char* offer;
    } cases[] = {
        {5min, 0, 400, ""},
        {-90min, 0, 400, ""},
        {20min, 0, 400, " 75.00 (150.00)"},
        {2h, 2, 400, " 225.00 (450.00)"},
        {24h * 400, 3, 400, " 300.00 (600.00)"},
        {2h, 0, 1e30, " 100.00M (200.00M)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.absence.count());
        engine::Prefs().SetInt("Savings", c.bonusLevel);
        for (Skill& skill : manager->playerSkillTree->skill) skill.baseCostValue = c.cost;
        StayAway(c.absence);
        EXPECT_EQ(Offer(), c.offer);
        // Claiming closes the offer, so the next case starts without one.
        if (!Offer().empty()) test::Click(game, "Claim");
        game.Run(1.0f);
    }
}

TEST_F(WelcomeBack, AMomentOfLeavingThatCannotBeIsTakenAsNow) {
    const std::pair<const char*, int> damage[] = {{"HOUR_REFERENCE_ON_APPLICATION_PAUSE", 2'000'000'000},
                                                  {"MINIUTE_REFERENCE_ON_APPLICATION_PAUSE", -90},
                                                  {"YEAR_REFERENCE_ON_APPLICATION_PAUSE", 30'000},
                                                  {"YEAR_REFERENCE_ON_APPLICATION_PAUSE", -30'000}};
    for (const auto& [key, value] : damage) {
        SCOPED_TRACE(fmt::format("{} {}", key, value));
        game.Input().Send({Event::FocusLost});
        game.Step();
        // Written after the loss of focus has been saved, which would otherwise overwrite the
        // damaged value. Reading it as now makes the absence zero, hence no offer.
        engine::Prefs().SetInt(key, value);
        game.Input().Send({Event::FocusGained});
        game.Run(1.0f);
        EXPECT_EQ(Offer(), "");
    }
}

TEST_F(WelcomeBack, AnAbsenceIsPaidOnceHoweverOftenItIsClaimed) {
    StayAway(1h);
    test::Click(game, "Claim double");
    // Raised directly, these clicks reach the handlers even though the panel has closed. The
    // balance must stay at the 450 of the double claim.
    manager->claimRewardButton->onClick.Raise();
    manager->claimRewardWithAdButton->onClick.Raise();
    game.Run(4.0f);
    EXPECT_EQ(Balance(), 450.0);
    EXPECT_EQ(Offer(), "");

    // A newly built panel reads the saved state afresh and must not offer the same hour again.
    engine::DestroyNow(manager->Owner());
    Open();
    EXPECT_EQ(Offer(), "");
}

TEST_F(WelcomeBack, WaitsInMidLevelButGreetsARestart) {
    manager->SetUserStateAsInGame();
    StayAway(1h);
    EXPECT_EQ(Offer(), "");

    game.Restart([this] { game.Clock().calendar += 20min; });
    Open();
    // This is the offer for 20 minutes away, so the hour spent in mid-level is not added to it.
    EXPECT_EQ(Offer(), " 75.00 (150.00)");
}

}  // namespace
