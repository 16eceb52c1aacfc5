/*
 * Checks the coin counter, which follows the currency balance in one of three ways: at once, by
 * counting up, or when flying coins arrive. Transactions change the balance through static calls,
 * and the tests compare it with the label as frames pass. The backing-off move is tested here too,
 * on plain transforms.
 */
#include "modules/hud/currency_handler.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "modules/hud/in_back.h"
#include "support/test_engine.h"

namespace {

struct CoinCounter : testing::Test {
    CoinCounter() {
        // Made before the counter exists, so that the label starts at 1000 instead of animating
        // towards it.
        Currency::Transaction(1000);
        engine::CreateObject("Counter").Add<CurrencyHandler>([&](CurrencyHandler& counter) {
            counter.displayText = label;
            counter.currencyIcon = engine::CreateObject("Icon", {900, 1800, 0}).GetTransform();
            counter.currencyTemplate = engine::ObjectTemplate("Coin", [](engine::SceneObject&) {});
        });
    }

    test::TestEngine game;
    engine::Label& label = engine::CreateObject("Text").Add<engine::Label>();
};

TEST_F(CoinCounter, AGradualChangeCountsUpInSteps) {
    Currency::Transaction(100, TransactionMode::Gradual);
    std::set<int> shown;
    for (int frame = 0; frame < 90; ++frame) {
        // Read before each step, so the set also holds the starting value. Its smallest and
        // largest entries prove that the count never leaves 1000 to 1100, its size that it does
        // not jump.
        shown.insert(std::stoi(label.text));
        game.Step();
    }
    EXPECT_EQ(*shown.begin(), 1000);
    EXPECT_EQ(*shown.rbegin(), 1100);
    EXPECT_GE(shown.size(), 16u);
    EXPECT_EQ(label.text, "1100");
}

TEST_F(CoinCounter, AVisualChangeIsCarriedByCoins) {
    Currency::Transaction(123'456'789, TransactionMode::Visual);
    game.Run(0.7f);
    EXPECT_TRUE(engine::FindObject("Coin"));
    EXPECT_EQ(label.text, "1000");

    game.Run(1.5f);
    EXPECT_FALSE(engine::FindObject("Coin"));
    // The sum needs exact integers: a float would turn 123457789 into 123457792.
    EXPECT_EQ(label.text, "123457789");
}

TEST_F(CoinCounter, AnInstantChangeHoldsOverAnyCountUnderWay) {
    for (const TransactionMode mode : {TransactionMode::Gradual, TransactionMode::Visual}) {
        Currency::Transaction(100, mode);
        game.Run(0.5f);
        Currency::Transaction(50);
        const std::string balance = std::to_string(Currency::Balance());
        // The condition waits for a mismatch, so false means the label matched the balance for the
        // full 2 seconds, with no late step of the older count overwriting it.
        EXPECT_FALSE(game.RunUntil([&] { return label.text != balance; }, 2.0f));
        EXPECT_FALSE(engine::FindObject("Coin"));
    }
}

TEST_F(CoinCounter, AMoveBacksOffFirstAndIsDroppedWithItsTransform) {
    engine::Transform& mover = engine::CreateObject("Mover").GetTransform();
    engine::SceneObject& doomed = engine::CreateObject("Doomed");
    int completed = 0;
    InBackExtension::MoveInBack(doomed.GetTransform(), {10, 0, 0}, 1.0f, [&] { ++completed; });
    InBackExtension::MoveInBack(mover, {10, 0, 0}, 1.0f, [&] { ++completed; });

    game.Run(0.4f);
    // The curve first runs backwards: at 0.4 of the way it stands at about -0.1, which over a
    // distance of 10 gives -1.
    EXPECT_NEAR(mover.Position().x, -1.0f, 0.02f);
    engine::Destroy(doomed);
    game.Run(0.7f);
    EXPECT_EQ(mover.Position().x, 10.0f);
    // The move on the destroyed object ends without running its action, so only the other one is
    // counted.
    EXPECT_EQ(completed, 1);
}

}  // namespace
