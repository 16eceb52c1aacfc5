/*
 * Tests HardData, a value kept in the preferences under a key, across restarts, unreadable content
 * and a wipe of the store. A stored value takes precedence over the initial one passed in.
 */
#include "sdk/startup/hard_data.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace {

using VantorSDK::HardData;

TEST(SdkHardData, ValuesComeBackAfterARestart) {
    test::TestEngine game;
    // Any number other than 0 reads as true, and the store is then rewritten from 5 to 1.
    engine::Prefs().SetInt("flag", 5);
    HardData<float>("float", 1.0f).SetValue(2.5f);
    // Nothing sets this value later, so finding "first" after the restart shows that construction
    // alone saves it.
    const HardData<std::string> text("text", "first");
    // This tick count needs 60 bits, so it would not survive being saved as an int or a float.
    HardData<DateTime>("time", {}).SetValue({638'000'000'000'000'000});

    game.Restart();
    EXPECT_TRUE(HardData<bool>("flag", false).value());
    EXPECT_EQ(engine::Prefs().GetInt("flag"), 1);
    EXPECT_EQ(HardData<float>("float", 1.0f).value(), 2.5f);
    EXPECT_EQ(HardData<std::string>("text", "second").value(), "first");
    EXPECT_EQ(HardData<DateTime>("time", {}).value().ticks, 638'000'000'000'000'000);
}

TEST(SdkHardData, AnUnreadableTimeGivesWayToTheInitialValue) {
    test::TestEngine game;
    engine::Prefs().SetString("time", "yesterday");
    EXPECT_EQ(HardData<DateTime>("time", {7}).value().ticks, 7);
    EXPECT_THAT(game.TakeErrors(), testing::SizeIs(1));
}

TEST(SdkHardData, CleaningWipesTheStoreButNotLivingValuesOrTimes) {
    test::TestEngine game;
    const HardData<int> number("number", 3);
    // The key already holds 3, so the twin takes that and ignores its own 4. Sharing a key is
    // merely logged.
    const HardData<int> twin("number", 4);
    const HardData<DateTime> time("time", {7});
    EXPECT_EQ(game.CountLogged("Duplicate keys: number!"), 1);

    VantorSDK::HardDataCleaner::Clean();
    EXPECT_FALSE(engine::Prefs().Has("number"));
    EXPECT_TRUE(engine::Prefs().Has("time"));
    EXPECT_EQ(twin.value(), 3);
}

}  // namespace
