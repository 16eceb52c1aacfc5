/*
 * Runs an account holding one currency that starts at 100 and checks its balance, its change
 * animations and what is stored. A change counts for spending at once, while listeners see it
 * spread over frames and the stored value follows at the end, or earlier if the animation is cut
 * off. Tests therefore let the game run before reading results, or interrupt it on purpose.
 */
#include "foundation/economy/account_manager.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Account : public testing::Test {
protected:
    static engine::Ref<AccountManager> Place(CoreEnums::InstanceBehaviour role = {}) {
        // The settings are filled in while the component is being added, so they are there before
        // it is first used.
        return engine::CreateObject("Account").Add<AccountManager>([&](AccountManager& made) {
            made.instanceBehaviour = role;
            made.accountManagerSettings = std::make_shared<AccountManagerSettings>();
            made.accountManagerSettings->listOfCurrencyInfos = {
                {.enumName = "COIN", .currencydefaultAmount = 100}};
        });
    }

    static std::string Saved() { return engine::Prefs().GetString("AM_Currency_COIN"); }

    // The engine must be declared before the account, which is created in its scene.
    test::TestEngine game;
    engine::Ref<AccountManager> account = Place();
};

TEST_F(Account, TwoQuickChangesShareOneAnimation) {
    std::vector<double> steps;
    std::vector<double> ends;
    account->OnBalanceChangeEvent([&](double balance, auto) { steps.push_back(balance); },
                                  [&](double balance, auto) { ends.push_back(balance); }, 0);
    // Both changes come before any frame, so a single animation runs from 100 to 200. The end
    // listener hears 100 on being added and then 200, never 160.
    account->AddBalance(60, 0);
    account->AddBalance(40, 0);
    game.Run(1);
    ASSERT_THAT(steps, SizeIs(8));
    EXPECT_EQ(steps[1], 100);
    EXPECT_NEAR(steps[2], 107.4, 0.1);
    EXPECT_THAT(ends, ElementsAre(100, 200));
    EXPECT_EQ(Saved(), "200");
}

TEST_F(Account, AnAnimationLastsItsTimeAtAnyFrameRate) {
    account->accountManagerSettings->listOfCurrencyInfos[0].currencyAnimationDuration = 1.0f;
    double start = 0.0;
    double took = 0.0;
    account->OnBalanceChangingEndEvent([&](double, auto) { took = engine::time::Now() - start; }, 0);
    for (const double rate : {25.0, 60.0, 144.0}) {
        game.Clock().frameTime = 1.0 / rate;
        start = engine::time::Now();
        account->AddBalance(1, 0);
        game.Run(3.0f);
        // The end can only fall on a frame, so the allowance is one and a half frames: 0.06
        // seconds at 25 frames a second.
        EXPECT_NEAR(took, 1.0, 1.5 / rate) << rate << " frames a second";
    }
}

// No frame passes between the two attempts, so the first must take its 80 immediately for the
// second to find only 20.
TEST_F(Account, TheSameMoneyCannotBeSpentTwice) {
    EXPECT_TRUE(account->DeductBalance(80, 0));
    EXPECT_FALSE(account->DeductBalance(80, 0));
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Insufficient Balance!!"));
    game.Run(1);
    EXPECT_EQ(account->GetCurrentBalance(0), 20);
}

TEST_F(Account, ABalanceThatIsNotANumberBuysNothing) {
    for (const char* saved : {"nan", "inf"}) {
        SCOPED_TRACE(saved);
        // The stored text has to be in place before a new account reads it, hence restart, write,
        // then create.
        game.Restart();
        engine::Prefs().SetString("AM_Currency_COIN", saved);
        account = Place();
        EXPECT_EQ(account->GetCurrentBalance(0), 0.0);
        EXPECT_FALSE(account->DeductBalance(80, 0));
        EXPECT_FALSE(account->DeductBalance(std::numeric_limits<double>::quiet_NaN(), 0));
        EXPECT_FALSE(game.TakeErrors().empty());
    }
}

// Each step adds 1 and cuts the animation off differently: switched off midway, changed while
// already off, destroyed, and ended by a restart. The stored value must climb from 101 to 104
// without a gap.
TEST_F(Account, NoChangeIsLostWhenItsAnimationIsCutOff) {
    account->AddBalance(1, 0);
    account->Owner().SetActive(false);
    EXPECT_EQ(Saved(), "101");
    account->AddBalance(1, 0);
    EXPECT_EQ(Saved(), "102");

    account->Owner().SetActive(true);
    account->AddBalance(1, 0);
    engine::DestroyNow(account);
    EXPECT_EQ(Saved(), "103");

    Place()->AddBalance(1, 0);
    game.Restart();
    EXPECT_EQ(Saved(), "104");
}

TEST_F(Account, AChangeMadeAsTheLastEndsIsSavedToo) {
    account->OnBalanceChangingEndEvent(
        [&](double balance, auto) {
            // The test for 110 makes this happen once; the animation it starts ends at 115 and
            // must not add again.
            if (balance == 110) account->AddBalance(5, 0);
        },
        0);
    account->AddBalance(10, 0);
    game.Run(1);
    EXPECT_EQ(Saved(), "115");
}

TEST_F(Account, TheFirstSingletonStays) {
    // The fixture's account has the default role, so it does not claim the instance.
    EXPECT_FALSE(AccountManager::Instance);
    const auto first = Place(CoreEnums::InstanceBehaviour::Singleton);
    const auto second = Place(CoreEnums::InstanceBehaviour::Singleton);
    // The second is expected gone after a frame, which its reference shows by turning empty.
    game.Step();
    EXPECT_EQ(AccountManager::Instance, first);
    EXPECT_FALSE(second);
}

}  // namespace
