/*
 * Checks a dictionary that keeps its keys as a comma-separated list in saved data, the cleaner
 * that deletes saved values, and the text forms that Data uses. Values written before a restart
 * are read back through new objects, so what they return comes from storage and not from memory.
 */
#include "foundation/persistence/hard_string_dictionary.h"

#include <gmock/gmock.h>

#include "foundation/persistence/data.h"
#include "foundation/persistence/hard_data_cleaner.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

TEST(HardStringDictionary, RebuildsItselfAndRefusesKeysThatWouldBreakItsList) {
    test::TestEngine game;
    HardStringDictionary<int> scores("M", 7);
    // Reading an unknown key adds it with the default, which is why "a" appears in the saved list.
    EXPECT_EQ(scores["a"], 7);
    scores.Set("b", 2);
    scores.Add("b", 9);
    // A comma inside a key would split it into two keys when the list is read back.
    scores.Add("a,b", 9);
    EXPECT_THROW(scores[""], std::out_of_range);
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre("key \"b\" alreay exists", "key is null orempty", "key is null orempty"));
    EXPECT_EQ(Data::GetString("M"), "a,b");

    // An empty entry and a repeated "a" must be passed over when the list is rebuilt, without a
    // complaint about duplicates.
    Data::Save("a,b,,a", "M");
    game.Restart();
    HardStringDictionary<int> again("M", 0);
    EXPECT_EQ(again["a"], 7);
    EXPECT_EQ(again["b"], 2);
    EXPECT_EQ(game.CountLogged("Duplicate keys"), 0);
}

TEST(HardDataCleaner, SparesLongNumbersAndTimes) {
    test::TestEngine game;
    // Each value is saved as it is made.
    const TROV::HardData savedInt("int", 1);
    const TROV::HardData savedFloat("float", 1.0f);
    const TROV::HardData savedDouble("double", 1.0);
    const TROV::HardData savedText("text", std::string("1"));
    const TROV::HardData savedFlag("flag", true);
    // The explicit type matters: a plain 1 would make this an int value, which the cleaner
    // deletes.
    const TROV::HardData savedLong("long", std::int64_t{1});
    const TROV::HardData savedTime("time", DateTime{1});
    TROV::HardDataCleaner::Clean();
    for (const char* key : {"int", "float", "double", "text", "flag"}) EXPECT_FALSE(Data::HasKey(key)) << key;
    for (const char* key : {"long", "time"}) EXPECT_TRUE(Data::HasKey(key)) << key;
}

TEST(Data, KeepsItsEncodings) {
    test::TestEngine game;
    const DateTime newYear = DateTime::Of(std::chrono::year(2020) / 1 / 1);
    Data::Save(newYear, "time");
    // The time is stored as a count of 100-nanosecond units from the start of year 1: 737,424 days
    // of 864,000,000,000 units.
    EXPECT_EQ(Data::GetString("time"), "637134336000000000");
    EXPECT_EQ(Data::GetDateTime("time"), newYear);
    Data::Save(true, "one");
    Data::Save(2, "two");
    EXPECT_TRUE(Data::GetBool("one"));
    // Just a stored 1 reads as true here; 2 does not.
    EXPECT_FALSE(Data::GetBool("two"));

    Data::ClearAll();
    // A missing time is an error and does not fall back to a default date.
    EXPECT_THROW(Data::GetDateTime("time"), FormatError);
}

}  // namespace
