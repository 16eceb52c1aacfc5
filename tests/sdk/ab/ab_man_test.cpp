/*
 * Drives ABMan through its static readers and through the panel that testers use to force a value.
 * The fixture starts the module with three experiments, and the tests assign or force values and
 * read them back as other types. Several tests restart the engine in between to see what was
 * saved. Analytics runs against a scripted service, so custom dimensions can be checked as
 * recorded events.
 */
#include "sdk/ab/ab_man.h"

#include <gmock/gmock.h>

#include "content/startup/sdk_dialogs.h"
#include "sdk/ab/test_ab_controller.h"
#include "sdk/analytics/game_analytics_man.h"
#include "support/scripted_services.h"
#include "support/widget_presses.h"

namespace {

using namespace VantorSDK;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// These ids tie the reads in the tests to the entries in StartModule by their ab_type. The title
// of an entry is what appears in logs and in the saved key.
constexpr ABtype kReward{0};
constexpr ABtype kMood{1};
constexpr ABtype kRetired{2};

class Experiments : public testing::Test {
protected:
    static ABMan& StartModule() {
        auto& module = engine::CreateObject("Experiments").Add<ABMan>();
        module.AB_entries = {
            {.title = "reward",
             .ab_type = kReward,
             .displayDefinitions = {{"1", "Low"}, {"2"}, {"3", "High"}}},
            {.title = "mood", .ab_type = kMood, .isVolatile = true},
            {.title = "retired", .ab_type = kRetired, .disable_Android = true},
        };
        // Values 1 and 3 of the reward experiment have a dimension name and 2 has none, so 2
        // serves as the faulty case below.
        module.customDefinitionSetup = {kReward, {{1, "low"}, {3, "high"}}};
        module.InitializeSuperEarly(true, {});
        return module;
    }

    void StartAnalytics() {
        engine::CreateObject("Analytics").Add<GameAnalyticsMan>().InitializeSuperEarly(true, {});
        ASSERT_TRUE(game.RunUntil([] { return GameAnalyticsMan::Instance->IsReady(); }));
    }

    // The services must be declared before the engine, whose initializer already calls
    // services.All().
    test::ScriptedServices services;
    test::TestEngine game{{.services = services.All()}};
};

TEST_F(Experiments, ReadsGiveDefaultsForWhatIsMissingOrMiscast) {
    EXPECT_EQ(ABMan::GetValue_Int(kReward), 0);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("AB testing instance not found"));

    StartModule();
    EXPECT_FALSE(ABMan::GetValue_Bool(kMood));
    EXPECT_EQ(ABMan::GetValue_String(kMood), "False");
    EXPECT_EQ(game.CountLogged("[AB test] mood key value was defaulted to False"), 1);

    ABMan::GetABAccess(kReward)->ForceSetValue("12");
    EXPECT_EQ(ABMan::GetValue_Int(kReward), 12);
    EXPECT_EQ(ABMan::GetValue_Float(kReward), 12.0f);
    EXPECT_FALSE(ABMan::GetValue_Bool(kReward));
    // The retired entry is disabled for Android, and reading it gives 0 along with the "no
    // experiment" error expected below.
    EXPECT_EQ(ABMan::GetValue_Int(kRetired), 0);
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre("reward key was miscast as boolean! using False as result value...",
                            HasSubstr("no experiment")));
    // The saved key is the prefix AB_KEY_ followed by the title of the entry.
    EXPECT_EQ(engine::Prefs().GetString("AB_KEY_reward"), "12");
}

TEST_F(Experiments, OnlyAVolatileValueIsAssignedAgain) {
    std::vector<int> assigned;
    for (const char* offer : {"3", "5"}) {
        game.Restart();
        StartModule();
        for (const ABtype type : {kReward, kMood}) {
            ABMan::GetABAccess(type)->Assign_IfUnassigned(
                offer, [&](ABtype, int value) { assigned.push_back(value); });
        }
    }
    // The first round assigns 3 to both experiments. In the second, reward still has its saved 3
    // and ignores the offer, while the volatile mood takes 5.
    EXPECT_THAT(assigned, ElementsAre(3, 3, 5));
    EXPECT_EQ(ABMan::GetValue_Int(kReward), 3);
}

TEST_F(Experiments, TheDimensionIsSentOncePerInstall) {
    // The setup is copied by value, so the checks after the restart need no reference to the
    // module.
    const CustomDefSetup setup = StartModule().customDefinitionSetup;
    for (const int value : {2, 1, 3}) setup.CheckCustomDimensions(value);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("custom dimension setup is faulty"));
    EXPECT_THAT(services.analytics->events, IsEmpty());
    StartAnalytics();

    game.Restart();
    StartAnalytics();
    setup.CheckCustomDimensions(3);
    // Value 1 was checked before analytics ran, and its name is the one that gets sent. The later
    // check of 3 adds no "dimension high".
    EXPECT_THAT(services.analytics->events, ElementsAre("dimension low"));
}

TEST_F(Experiments, ThePanelStepsThroughValuesAndForcesThem) {
    StartAnalytics();
    int done = 0;
    const auto panel = content::ABPanelTemplate().Instantiate().Get<TestABController>();
    panel->Init([&] { ++done; }, {});
    // With no entries to show, the panel reports done at once, without a press on Apply.
    EXPECT_EQ(done, 1);

    panel->Init([&] { ++done; }, StartModule().AB_entries);
    game.Step();
    const auto rows = engine::FindAll<TestABDataChangeUI>();
    // Three entries give two rows, as the retired one is left out.
    ASSERT_EQ(rows.size(), 2u);
    std::vector<std::string> shown;
    const auto press = [&](const TestABDataChangeUI& row, bool next) {
        test::Click(game, (next ? row.nextValueButton : row.prevValueButton)->Owner());
        shown.push_back(row.valueText->text);
    };
    // The first press shows "Low" even though it steps back. From there back wraps round to
    // "High", forward wraps to "Low", then come "2", which has no display name and shows its
    // value, and "High" again.
    for (const bool next : {false, false, true, true, true}) press(*rows[0], next);
    press(*rows[1], true);
    EXPECT_THAT(shown, ElementsAre("Low", "High", "Low", "2", "High", "server was silent"));

    test::Click(game, "Apply");
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(panel->root->IsActive());
    EXPECT_EQ(ABMan::GetValue_Int(kReward), 3);
    EXPECT_THAT(services.analytics->events, ElementsAre("dimension high"));
}

}  // namespace
