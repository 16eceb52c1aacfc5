/*
 * Checks that the wallet and the level progress announce changes correctly, survive a restart and
 * cope with unusable saved values. State passes between two runs through the preferences alone:
 * after Restart, or before the first use, a new manager has to read what is stored there. The
 * level tests compare asset pointers, so it is certain which level was chosen.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "modules/lifecycle/currency_data_manager.h"
#include "modules/lifecycle/level_data_manager.h"
#include "support/test_engine.h"

namespace {

using testing::SizeIs;

// Gives each level an asset of its own, so that equal pointers mean the same level.
GameDataManager WithLevels(int count, int loopStart) {
    GameDataManager data;
    data._levelStartIndexWhenLooped = loopStart;
    for (int i = 0; i < count; ++i) data._levelDatas.push_back(std::make_shared<GameLevelDataAsset>());
    return data;
}

TEST(CurrencyDataManager, ReportsEachChangeInOrder) {
    test::TestEngine game;
    auto& wallet = engine::CreateObject("Wallet").Add<CurrencyDataManager>();
    std::string heard;
    wallet.OnCurrencyChangedEvent.Add([&](double now) { heard += fmt::format("={} ", now); });
    wallet.OnCurrencyEarnerOverLifeTimeChanged.Add(
        [&](double now) { heard += fmt::format("earned {} ", now); });
    wallet.OnCurrencyIncreasedEvent.Add(
        [&](double from, double to) { heard += fmt::format("{}<{} ", from, to); });
    wallet.OnCurrencyDecreasedEvent.Add(
        [&](double from, double to) { heard += fmt::format("{}>{} ", from, to); });

    wallet.AddCurrency(10);
    // The stored values are announced first, as "earned 0 =0", during the first change, since no
    // frame has run since the listeners were added. The later Initialize call announces nothing
    // more.
    EXPECT_EQ(std::exchange(heard, ""), "earned 0 =0 =10 earned 10 0<10 ");
    wallet.Initialize();
    // A negative amount lowers the lifetime sum as well, from 10 to 8, and raises neither the
    // increased nor the decreased event.
    wallet.AddCurrency(-2);
    EXPECT_EQ(std::exchange(heard, ""), "=8 earned 8 ");
    EXPECT_FALSE(wallet.DeductCurrency(8.5));
    // Spending the whole balance is allowed, while the refused 8.5 before it raises no event.
    EXPECT_TRUE(wallet.DeductCurrency(8));
    EXPECT_EQ(heard, "=0 8>0 ");

    wallet.AddCurrency(1.5);
    game.Restart();
    auto& reopened = engine::CreateObject("Wallet").Add<CurrencyDataManager>();
    EXPECT_EQ(reopened.Currency(), 1.5);
    reopened.ResetCurrency();
    EXPECT_EQ(reopened.Currency(), 0.0);
    // Spending and resetting leave the lifetime sum alone: 10 - 2 + 1.5 = 9.5.
    EXPECT_EQ(reopened.CurrencyEarnedOverLifetime(), 9.5);
}

TEST(CurrencyDataManager, ABalanceThatIsNotANumberBuysNothing) {
    test::TestEngine game;
    // Stored before the wallet exists, so this is what it loads. Comparisons with NaN are false,
    // so a plain check for too little money would let a purchase through; the balance must read as
    // 0.
    engine::Prefs().SetString("CURRENCY", "nan");
    auto& wallet = engine::CreateObject("Wallet").Add<CurrencyDataManager>();
    EXPECT_EQ(wallet.Currency(), 0.0);
    EXPECT_FALSE(wallet.DeductCurrency(5));
    wallet.AddCurrency(7);
    // Adding NaN must change neither sum, since a single NaN would turn every later total into
    // NaN.
    wallet.AddCurrency(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(wallet.DeductCurrency(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(wallet.Currency(), 7.0);
    EXPECT_EQ(wallet.CurrencyEarnedOverLifetime(), 7.0);
    EXPECT_FALSE(game.TakeErrors().empty());
}

TEST(LevelDataManager, CompletingTheLastLevelLoopsAndIsRemembered) {
    test::TestEngine game;
    GameDataManager data = WithLevels(3, /*loopStart=*/1);
    data.Initialization();
    EXPECT_EQ(data.SceneTitle(), "SCENE 00");
    data.UpdateLevelProgressionDataOnLevelFailed();
    // With three levels the index goes 0, 1, 2 and then back to the loop start, 1.
    for (int i = 0; i < 3; ++i) data.UpdateLevelProgressionDataOnLevelComplete();
    data.UpdateLevelProgressionDataOnLevelFailed();

    game.Restart();
    data = WithLevels(3, /*loopStart=*/1);
    data.Initialization();
    EXPECT_EQ(data.CurrentLevelData(), data.LevelDatas()[1]);
    // Two failures and three completions are five recorded outcomes. The attempt count starts
    // again with each new level, so just the last failure is in it.
    EXPECT_EQ(data.GetInGameSceneSequenceIndex(), 5);
    EXPECT_EQ(data.GetIncrementalSceneIndex(), 4);
    EXPECT_EQ(data.GetNumberOfAttemptOnThisLevel().GetData(), 1);
}

TEST(LevelDataManager, AnIndexOutsideTheListCountsAsTheFirstLevel) {
    // The saved index is one past the end, negative, or 0 in an empty list. The loop start of 7
    // lies outside each of these lists too.
    const struct { int levels, savedIndex; } cases[] = {{3, 3}, {3, -2}, {0, 0}};
    for (const auto& c : cases) {
        test::TestEngine game;
        engine::Prefs().SetInt("LEVEL_INDEX", c.savedIndex);
        GameDataManager data = WithLevels(c.levels, /*loopStart=*/7);
        // An empty list has no first level, so a null level is expected there.
        const LevelDataManager::Level first = c.levels > 0 ? data.LevelDatas()[0] : nullptr;

        int loaded = 0;
        data.Initialization([&] { ++loaded; });
        EXPECT_EQ(data.CurrentLevelData(), first);
        data.UpdateLevelProgressionDataOnLevelComplete();
        EXPECT_EQ(data.CurrentLevelData(), first);
        // The loaded callback runs once, during Initialization, even when the saved index is
        // unusable.
        EXPECT_EQ(loaded, 1);
        EXPECT_THAT(game.TakeErrors(), SizeIs(2));
    }
}

}  // namespace
