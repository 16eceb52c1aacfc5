/*
 * Checks two kinds of saved value, HardData and SavedData, which share one store but encode and
 * report in different ways. The tests write a value, restart the engine, and then look at both the
 * raw stored text and the value a new object reads. Defaults passed on the second reading differ
 * from what was saved, so a lost value would show.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "foundation/persistence/hard_data.h"
#include "foundation/persistence/saved_data.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

const DateTime kNewYear = DateTime::Of(std::chrono::year(2020) / 1 / 1);

TEST(HardData, SurvivesARestartInItsEncoding) {
    test::TestEngine game;
    TROV::HardData<int>("int", 5).SetValue(6);
    // Each value is saved as it is made.
    const TROV::HardData<double> sum("sum", 0.1 + 0.2);
    const TROV::HardData<double> large("large", 1e20);
    const TROV::HardData<std::int64_t> longNumber("long", -5'000'000'000);
    const TROV::HardData<DateTime> date("date", kNewYear);
    engine::Prefs().SetInt("flag", 2);
    game.Restart();

    EXPECT_EQ(engine::Prefs().GetString("large"), "1E+20");
    EXPECT_EQ(engine::Prefs().GetString("date"), "637134336000000000");
    EXPECT_EQ(TROV::HardData<int>("int", 7).value(), 6);
    EXPECT_EQ(TROV::HardData<double>("sum", 0.0).value(), 0.3);
    EXPECT_EQ(TROV::HardData<std::int64_t>("long", 0).value(), -5'000'000'000);
    EXPECT_EQ(TROV::HardData<DateTime>("date", {}).value(), kNewYear);
    // The two kinds disagree about a stored 2: SavedData takes it for false, HardData for true.
    EXPECT_FALSE(SavedData<bool>("flag", true).GetData());
    EXPECT_TRUE(TROV::HardData<bool>("flag", false).value());
    // The record of keys in use is cleared by a restart, so using the same keys again is no
    // duplicate.
    EXPECT_EQ(game.CountLogged("Duplicate keys"), 0);
}

TEST(HardData, KeepsItsKeysByTypeAndNotifiesOfEveryWrite) {
    test::TestEngine game;
    // The second object finds the stored 1 and ignores its own default of 2. Sharing the key is
    // logged but allowed.
    TROV::HardData<int> first("k", 1), second("k", 2);
    TROV::HardData<bool> other("b", true);
    EXPECT_EQ(game.CountLogged("Duplicate keys: k!"), 1);

    std::vector<int> heard;
    first.onValueUpdated.Add([&](int value) { heard.push_back(value); });
    first.SetValue(1);
    first.SetValue(3);
    EXPECT_THAT(heard, ElementsAre(1, 3));
    // Each object holds the value it read when it was made, so the 3 written through the first
    // does not reach the second.
    EXPECT_EQ(second.value(), 1);

    // Clears the keys of int values and leaves those of other types, such as the bool "b".
    TROV::HardData<int>::ResetAllHardData();
    EXPECT_FALSE(engine::Prefs().Has("k"));
    EXPECT_TRUE(engine::Prefs().Has("b"));
}

TEST(SavedData, SurvivesARestartAndTellsANewListenerTheStoredValue) {
    test::TestEngine game;
    SavedData<double>("coins", 0.0).SetData(1.5);
    const SavedData<DateTime> date("date", kNewYear);
    game.Restart();

    // SavedData writes a date as readable text, unlike the long count that HardData stores.
    EXPECT_EQ(engine::Prefs().GetString("date"), "1/1/2020 00:00:00");
    EXPECT_EQ(SavedData<DateTime>("date", {}).GetData(), kNewYear);
    std::vector<double> heard;
    PlayerPrefData<double> coins("coins", 9.0, [&](double value) { heard.push_back(value); });
    engine::Prefs().SetString("coins", "2");
    // Adding a listener announces the stored value to those already there too, so the first one
    // hears the 2 put straight into the store. Setting 2.0 again is the third call.
    coins.RegisterOnValueChangedEvent([](double) {});
    coins.SetData(2.0);
    EXPECT_THAT(heard, ElementsAre(1.5, 2.0, 2.0));
}

TEST(SavedValues, LeaveUnreadableTextAsItIs) {
    test::TestEngine game;
    // A word, an empty text and a day that does not exist: none of them is a number or a valid
    // date.
    for (const char* text : {"lots", "", "2/30/2020 00:00:00"}) {
        SCOPED_TRACE(text);
        engine::Prefs().SetString("k", text);
        EXPECT_THROW(TROV::HardData<double>("k", 1.0), FormatError);
        EXPECT_THROW(SavedData<double>("k", 1.0).GetData(), FormatError);
        EXPECT_THROW(SavedData<DateTime>("k", {}).GetData(), FormatError);
        // A failed read must not replace the text with the default, or the saved data would be
        // lost.
        EXPECT_EQ(engine::Prefs().GetString("k"), text);
    }
}

TEST(SavedValues, NeverStoreAnUnsupportedType) {
    enum class Mood { Calm, Cross };
    test::TestEngine game;
    EXPECT_EQ(TROV::HardData<Mood>("k", Mood::Cross).value(), Mood::Cross);
    // The write is refused, so reading gives the type's zero value, Calm, and not the default that
    // was passed. HardData differs in keeping its value in memory.
    EXPECT_EQ(SavedData<Mood>("k", Mood::Cross).GetData(), Mood::Calm);
    EXPECT_FALSE(engine::Prefs().Has("k"));
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre("Undefined setting type!!!", "Pref saving not defined for this type",
                            "Invalid DataType for Value : 1"));
}

}  // namespace
