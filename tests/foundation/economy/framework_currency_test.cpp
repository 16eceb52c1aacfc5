/*
 * Checks spending, earning and change listeners for currencies, then the label that counts up to a
 * balance and the component that keeps experience. Each test starts an engine of its own, and
 * Restart shows which state outlives a session. Amounts move through the Money functions, while
 * listeners attach to one currency through coinMan.
 */
#include "foundation/economy/framework_currency.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "foundation/economy/currency_tracker.h"
#include "foundation/economy/experience_component.h"
#include "foundation/values/build_spec_manager.h"
#include "support/test_engine.h"

namespace {

using enum TROV::CurrencyType;
using testing::ElementsAre;
using testing::Pair;
namespace Money = TROV::Currency;

TEST(FrameworkCurrency, SpendsOnlyWhatThereIsAndSavesIt) {
    test::TestEngine game;
    int changes = 0;
    Money::coinMan().AddListner_BalanceChanged(COIN, [&] { ++changes; });
    EXPECT_FALSE(Money::Spend(501));
    // The overdraft of 501 is dropped whole, not cut down to the 500 held; otherwise the next
    // Spend would fail.
    Money::Transaction(COIN, -501);
    EXPECT_TRUE(Money::Spend(500));
    Money::Earn(0);
    Money::Earn(STAR, 5);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(engine::Prefs().GetString("BALANCE_TROV.CurrencyType_COIN"), "0");

    game.Restart();
    // The spent balance stays at 0 and does not get its opening 500 again. STAR below is a
    // starting 100 plus the 5 earned.
    EXPECT_EQ(Money::Balance(), 0);
    EXPECT_EQ(Money::Balance(STAR), 105);
    EXPECT_EQ(Money::Balance(LVL), 1);
}

TEST(FrameworkCurrency, ABalanceThatIsNotANumberBuysNothing) {
    test::TestEngine game;
    // Ordered comparisons with NaN are false, so a plain check for a balance below the price would
    // let this spend through.
    engine::Prefs().SetString("BALANCE_TROV.CurrencyType_COIN", "nan");
    EXPECT_EQ(Money::Balance(), 0);
    EXPECT_FALSE(Money::Spend(100));
    Money::Transaction(COIN, std::numeric_limits<double>::infinity());
    EXPECT_EQ(Money::Balance(), 0);
    EXPECT_FALSE(game.TakeErrors().empty());
}

TEST(FrameworkCurrency, AListenerHearsItsOwnBalanceUntilRemoved) {
    test::TestEngine game;
    int changes = 0;
    const engine::Listener<> listener = [&] { ++changes; };
    Money::coinMan().AddListner_BalanceChanged(XP, listener);
    Money::Earn(XP, 3);
    Money::Earn(ENERGY, 3);
    // Removal is given the same listener object that was added. The second gain still counts,
    // making 6, but goes unheard.
    Money::coinMan().RemoveListner_BalanceChanged(XP, listener);
    Money::Earn(XP, 3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Money::Balance(XP), 6);
}

TEST(FrameworkCurrency, TestersSpendForFree) {
    test::TestEngine game;
    engine::CreateObject("Flavour").Add<BuildSpecManager>(
        [](auto& made) { made.buildType = BuildSpecManager::BuildType::QA; });
    // Under a QA build this price goes through although it is above the 5000 that is read after
    // both calls.
    EXPECT_TRUE(Money::Spend(9999));
    Money::Transaction(COIN, -5);
    EXPECT_EQ(Money::Balance(), 5000);
}

TEST(CurrencyTracker, CountsToEachBalanceAndCanBePaused) {
    test::TestEngine game;
    engine::SceneObject& object = engine::CreateObject("Stars");
    auto& label = object.Add<engine::Label>();
    auto& tracker = object.Add<CurrencyTracker>([&](CurrencyTracker& made) {
        made.coinDisplayText = label;
        made.currencyType = STAR;
    });
    EXPECT_EQ(label.text, "100");

    Money::Earn(STAR, 100);
    game.Run(0.4f);
    tracker.pauseExternal = true;
    game.Run(2);
    // The label climbs by about 100 a second, so 0.4 s brings it near 140. The two paused seconds
    // add nothing, or it would already show 200. The tolerance leaves room for uneven steps.
    EXPECT_NEAR(std::stod(label.text), 143, 6);
    tracker.pauseExternal = false;
    game.Run(0.1f);
    EXPECT_NEAR(std::stod(label.text), 150, 8);
    game.Run(1.5f);
    EXPECT_EQ(label.text, "200");

    // With no step time the label reaches 201 without a frame being run; the star earned while
    // disabled is not shown.
    tracker.stepTime = 0;
    Money::Earn(STAR, 1);
    tracker.SetEnabled(false);
    Money::Earn(STAR, 1);
    EXPECT_EQ(label.text, "201");
}

class Veteran : public ExperienceComponent {
public:
    // Both instances in the test below share this key, which is how the second one finds the
    // experience of the first after the restart.
    Veteran() { _uniqueExperieneKey = "veteran"; }

    std::vector<std::pair<double, double>> heard;

private:
    void OnExperienceUpdated(double before, double after) override { heard.emplace_back(before, after); }
};

TEST(ExperienceComponent, ReportsEachChangeWhileEnabled) {
    test::TestEngine game;
    auto& veteran = engine::CreateObject("Veteran").Add<Veteran>();
    veteran.AddExperience(10);
    veteran.SetEnabled(false);
    veteran.AddExperience(40);
    EXPECT_THAT(veteran.heard, ElementsAre(Pair(10, 10)));

    game.Restart();
    auto& again = engine::CreateObject("Veteran").Add<Veteran>();
    again.AddExperience(10);
    again.ResetExperience();
    // The 40 gained while disabled went unreported but was kept: 10 + 40 gives the 50 that the
    // first report starts from.
    EXPECT_THAT(again.heard, ElementsAre(Pair(50, 60), Pair(60, 0)));
}

}  // namespace
