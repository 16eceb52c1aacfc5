/*
 * Checks that a transaction is applied whole or not at all, and that the balance lives on in the
 * preferences. Each test works on the static Currency class inside its own TestEngine, and Restart
 * stands for closing and reopening the game. A refused transaction still reports its result, but
 * does not announce a change.
 */
#include "foundation/progress/currency.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace {

constexpr int kMost = std::numeric_limits<int>::max();

TEST(Currency, RefusesWhatWouldMakeTheBalanceNegativeOrOverflow) {
    const struct {
        int amount;
        bool succeeds;
        int balance;
    } cases[] = {
        {-150, false, 120},         {-120, true, 0},           {0, true, 120},
        {kMost - 120, true, kMost}, {kMost - 119, false, 120}, {-kMost - 1, false, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        test::TestEngine game;
        // Made before the listeners are added, so they record the tested transaction alone.
        Currency::Transaction(120);
        std::vector<TransactionMode> changes;
        std::vector<bool> results;
        Currency::AddListner([&](TransactionMode mode) { changes.push_back(mode); });
        Currency::OnTransactionSucceedEvent().Add([&](bool result) { results.push_back(result); });

        EXPECT_EQ(Currency::Transaction(c.amount, TransactionMode::Gradual), c.succeeds);
        EXPECT_EQ(Currency::Balance(), c.balance);
        EXPECT_EQ(engine::Prefs().GetInt("balance"), c.balance);
        EXPECT_EQ(changes, std::vector(c.succeeds ? 1 : 0, TransactionMode::Gradual));
        EXPECT_THAT(results, testing::ElementsAre(c.succeeds));
    }
}

TEST(Currency, AFirstTransactionBuildsOnTheSavedBalance) {
    test::TestEngine game;
    Currency::Transaction(300);
    game.Restart();
    // Nothing loads the balance explicitly after the restart, so the transaction itself must start
    // from the saved 300.
    Currency::Transaction(5);
    EXPECT_EQ(Currency::Balance(), 305);
}

// A balance of 0 looks the same as a new player's, so the grant has to be remembered apart from
// the balance.
TEST(Currency, TheInitialBonusIsGrantedOnceEvenIfItWasAllSpent) {
    test::TestEngine game;
    Currency::InitialBonus(500);
    EXPECT_TRUE(Currency::Transaction(-500));
    game.Restart();
    Currency::InitialBonus(500);
    EXPECT_EQ(Currency::Balance(), 0);
}

}  // namespace
