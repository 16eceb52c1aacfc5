/*
 * Follows coins from their appearance to the player's balance, for amounts that are awarded as
 * flying coins and for coins that fall through the world. The base fixture builds the stage, and
 * the manager is prepared before a test starts. Falling, the magnet and the end of a level all act
 * on coins already in the scene, so the tests drop a coin, let time pass and compare position,
 * labels and balance. A coin counts as paid only once it has arrived.
 */
#include "modules/coins/coin_manager.h"

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/label.h"
#include "modules/coins/coin_movement.h"
#include "modules/coins/coin_stage_test.h"

namespace {

class Coins : public test::CoinStageTest {
protected:
    Coins() { manager.PreProcess(); }

    // Returns a reference that empties when the coin is destroyed, so a test can tell a coin that
    // is gone from one still falling.
    engine::Ref<engine::Transform> Drop(glm::vec2 from) {
        return test::WorldCoin(12).Instantiate({from, 0.0f}, {}).GetTransform();
    }

    engine::Refs<engine::Label> Labels() const {
        return manager.coinInfoParent->Owner().GetAllInChildren<engine::Label>();
    }

    CoinManager& manager = *CoinManager::Instance;
};

TEST_F(Coins, AnAmountFliesAsCoinsOfTheFirstValueThatDividesIt) {
    const struct {
        int amount;
        std::size_t coins;
        const char* label;
    } cases[] = {{100, 4, "+25 $"}, {49, 7, "+7 $"}, {11, 11, "+1 $"}, {0, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const double before = Balance();
        manager.AddCoinToUser(c.amount);
        // The balance stays put until coins arrive, the labels are up at about 2.5 seconds, and at
        // about 4.5 everything has been paid and cleared away.
        game.Run(0.95f);
        EXPECT_EQ(Balance(), before);
        game.Run(1.5f);
        EXPECT_EQ(Labels().size(), c.coins);
        for (const auto& label : Labels()) EXPECT_EQ(label->text, c.label);
        game.Run(2.0f);
        EXPECT_EQ(Balance(), before + c.amount);
        EXPECT_TRUE(Labels().empty());
        EXPECT_FALSE(engine::FindFirst<CoinMovement>());
    }
}

TEST_F(Coins, DefaultColoursComeFromTheInsideOfTheTable) {
    using namespace engine::colors;
    const struct {
        std::vector<engine::Color> table;
        engine::Color drawn;
    } cases[] = {{{}, kWhite}, {{kRed}, kRed}, {{kRed, kBlue}, kBlue}, {{kRed, kGreen, kBlue}, kGreen}};
    for (const auto& c : cases) {
        manager.coinDefaultColor = c.table;
        // Several coins are drawn so that a choice from the wrong end of the table has more
        // chances to show.
        for (int i = 0; i < 5; ++i) manager.AddCoinToUser(25);
        game.Run(1.5f);
        ASSERT_EQ(Labels().size(), 5u);
        for (const auto& label : Labels()) EXPECT_EQ(label->color, c.drawn) << c.table.size();
        game.Run(2.0f);
    }
}

TEST_F(Coins, AFallingCoinPaysThePlayerOrIsMissed) {
    const auto caught = Drop({0, 0});
    const auto missed = Drop({2.5f, 4});
    game.Run(1.0f);
    // Full speed is 2 units a second, but the coin starts from rest, so it has fallen 1.5 after
    // the first second.
    EXPECT_NEAR(missed->Position().y, 4 - 1.5f, 0.05f);
    game.Run(4.5f);
    EXPECT_FALSE(caught);
    EXPECT_FALSE(missed);
    EXPECT_EQ(Balance(), 12.0);
}

TEST_F(Coins, WithoutAccelerationCoinsFallAtFullSpeedHoweverOftenStarted) {
    manager.coinAcceleration = 0.0f;
    manager.PreProcess();
    manager.StopCoinMovementController();
    // A stop and two starts must leave one movement loop. A second loop would double the fall and
    // put the coin at 0 instead of 2.
    manager.StartCoinMovementController();
    manager.StartCoinMovementController();
    const auto coin = Drop({2.5f, 4});
    game.Run(1.0f);
    EXPECT_NEAR(coin->Position().y, 2.0f, 0.05f);
}

TEST_F(Coins, MagnetTimeAddsUpAndStandsStillInAPause) {
    manager.EnableMagnetAsPowerUp(1.0f);
    manager.EnableMagnetAsPowerUp(2.0f);
    // The two periods add up to 3 seconds. One is used before the pause, the 5 seconds at speed 0
    // cost nothing, and 1.8 more make 2.8, still inside. Another 0.7 goes past the end.
    game.Run(1.0f);
    gameplay::GameManager::Instance->SetGameSpeed(0.0f);
    game.Run(5.0f);
    gameplay::GameManager::Instance->SetGameSpeed(1.0f);
    game.Run(1.8f);
    EXPECT_TRUE(manager.IsPlayerUsingMagnet());
    game.Run(0.7f);
    EXPECT_FALSE(manager.IsPlayerUsingMagnet());
    EXPECT_FALSE(manager.magnetEffectParticleSystem->IsEmitting());
}

TEST_F(Coins, MagnetTimeKeepsPaceWithTheClockAtAnyFrameRate) {
    for (const double hertz : {60.0, 144.0, 45.0}) {
        SCOPED_TRACE(hertz);
        game.Clock().frameTime = 1.0 / hertz;
        manager.EnableMagnetAsPowerUp(10.0f);
        // The 10 seconds must hold at 9.9 and be over at 10.15, whether a second has 45, 60 or 144
        // frames.
        game.Run(9.9f);
        EXPECT_TRUE(manager.IsPlayerUsingMagnet());
        game.Run(0.25f);
        EXPECT_FALSE(manager.IsPlayerUsingMagnet());
        game.Run(1.0f);
    }
}

TEST_F(Coins, ACaughtCoinKeepsComingAfterTheMagnetEnds) {
    // From this place a coin falls past the player, as the test of the missed coin shows, so its
    // payment proves the pull.
    const auto coin = Drop({2.5f, 4});
    manager.EnableMagnetAsPowerUp(0.1f);
    game.Run(0.5f);
    EXPECT_FALSE(manager.IsPlayerUsingMagnet());
    EXPECT_TRUE(coin->Owner().Get<engine::TrailRenderer>()->IsEnabled());
    game.Run(3.0f);
    EXPECT_EQ(Balance(), 12.0);
}

TEST_F(Coins, AFailureRemovesTheRestAndASuccessPullsThemIn) {
    // Failure comes first because the balance carries over: 0 after the failure, then 12 after the
    // success.
    for (const bool success : {false, true}) {
        manager.PreProcess();
        const auto coin = Drop({2.5f, 4});
        game.Step();
        manager.RestoreToDefault(success);
        game.Step();
        EXPECT_EQ(bool(coin), success);
        game.Run(3.5f);
        EXPECT_EQ(Balance(), success ? 12.0 : 0.0);
        EXPECT_FALSE(manager.IsPlayerUsingMagnet());
    }
}

}  // namespace
