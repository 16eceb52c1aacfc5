/*
 * Checks skill levels, prices and quests that live in saved preferences, including what survives a
 * restart and how damaged values are read. The skill tests build a two-entry tree and reach it by
 * index or by name, while the quest tests script the random source so that template and sub-quest
 * count are known. Several tests write preferences directly behind a live object, which works
 * because the getters read the saved value again. A restart discards the scene but keeps the
 * preferences, so objects have to be built anew after it.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "modules/progression/quest_manager.h"
#include "modules/progression/skill_tree.h"
#include "support/test_engine.h"

namespace {

// Speed starts at level 2 and stops at 5, growing by a fixed share of its base; Luck starts at 0,
// stops at 4 and compounds. The settings are passed through the callback of Add so that the tree
// has them when it starts up.
SkillTree& AddSkills() {
    return engine::CreateObject("Skills").Add<SkillTree>([](SkillTree& tree) {
        tree.skill = {{"Speed", 2, 5, 10.0f, 0.1f, false, 100.0, 0.5f},
                      {"Luck", 0, 4, 10.0f, 0.1f, true, 6.0, 2.0f}};
    });
}

TEST(SkillTree, LevelsMoveBetweenTheirBoundsAndStartNoLowerThanTheInitialOne) {
    test::TestEngine game;
    SkillTree& skills = AddSkills();
    EXPECT_EQ(skills.GetCurrentLevelOfSkill("Speed"), 2);
    // Three calls go from 2 to the maximum of 5; the fourth changes nothing and logs the message
    // counted below.
    for (int i = 0; i < 4; ++i) skills.UpgradeSkill(0);
    EXPECT_EQ(skills.GetUpgradeProgression(0), 1.0f);
    EXPECT_EQ(game.CountLogged("maximum level of : Speed"), 1);

    // A reset goes to 0, below the initial level of 2, so the following downgrade is refused and
    // logged.
    skills.ResetSkill("Speed");
    skills.DegradeSkill("Speed");
    EXPECT_EQ(engine::Prefs().GetInt("Speed"), 0);
    EXPECT_EQ(game.CountLogged("Cannot Be Degrade than 0 : Speed"), 1);
    skills.UpgradeSkill("Luck");

    game.Restart();
    SkillTree& restarted = AddSkills();
    // Start-up raises the saved 0 to the initial level 2, whereas Luck keeps its saved 1 because
    // that is already above its initial 0.
    EXPECT_EQ(restarted.GetCurrentLevelOfSkill(0), 2);
    EXPECT_EQ(restarted.GetCurrentLevelOfSkill(1), 1);
}

TEST(SkillTree, PricesAndStatsFollowTheLevel) {
    test::TestEngine game;
    SkillTree& skills = AddSkills();
    const struct {
        const char* name;
        int level;
        double cost;
        float stat;
    } cases[] = {
        {"Speed", 0, 0, 10}, {"Speed", 2, 100, 12},          {"Speed", 3, 250, 13},    {"Speed", 5, 5500, 15},
        {"Luck", 1, 10, 11}, {"Luck", 2, 6 + 4 + 81, 12.1f}, {"Luck", 4, -1, 14.641f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", c.name, c.level));
        // The level is changed under the existing tree, so a cached level would make the
        // expectations fail. Speed at 3 gives 10 * (1 + 3 * 0.1) = 13, and Luck at 2 gives 10 *
        // 1.1 * 1.1 = 12.1.
        engine::Prefs().SetInt(c.name, c.level);
        EXPECT_DOUBLE_EQ(skills.GetUpgradeCostForNextLevel(c.name), c.cost);
        EXPECT_FLOAT_EQ(skills.GetCurrentStatOfSkill(c.name), c.stat);
    }
    EXPECT_FLOAT_EQ(skills.GetStatOfLevelAtSkill(0, 4), 14.0f);
    // This getter accepts level 4 but answers -1 for 5, although 5 is a level that Speed can
    // reach.
    EXPECT_EQ(skills.GetStatOfLevelAtSkill(0, 5), -1.0f);
}

TEST(SkillTree, ADamagedSavedLevelReadsAsTheNearestThatCanBeReached) {
    test::TestEngine game;
    const struct {
        int saved;
        int level;
    } cases[] = {{std::numeric_limits<int>::min(), 2}, {std::numeric_limits<int>::max(), 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        engine::Prefs().SetInt("Speed", c.saved);
        // A new tree is made for each saved value, because the lower bound is the initial level
        // applied at start-up: the smallest int becomes 2 and the largest becomes 5.
        const SkillTree& skills = AddSkills();
        EXPECT_EQ(skills.GetCurrentLevelOfSkill("Speed"), c.level);
        EXPECT_FLOAT_EQ(skills.GetCurrentStatOfSkill("Speed"), 10.0f + float(c.level));
    }
}

TEST(SkillTree, AnUnknownSkillGivesNeutralValues) {
    test::TestEngine game;
    SkillTree& skills = AddSkills();
    // Index 2 is one past the last skill, and "speed" differs from "Speed" in case alone, so names
    // must match exactly.
    for (const SkillTree::Key& key : {SkillTree::Key(-1), SkillTree::Key(2), SkillTree::Key("speed")}) {
        skills.UpgradeSkill(key);
        EXPECT_EQ(skills.GetCurrentLevelOfSkill(key), -1);
        EXPECT_EQ(skills.GetBaseValueOfSkill(key), -1.0f);
        // The two ways of addressing a skill differ here: an unknown index costs 0, an unknown
        // name costs -1.
        EXPECT_EQ(skills.GetUpgradeCostForNextLevel(key), key.index() == 0 ? 0.0 : -1.0);
    }
    EXPECT_EQ(skills.GetSkillName(-1), "Invalid SkillIndex");
}

class Quests : public testing::Test {
protected:
    Quests() { Open(); }

    // Called again after a restart to point `manager` at a new object. The limits and templates
    // are not saved, so they have to be set each time before quests are used.
    void Open() {
        manager = engine::CreateObject("Quests").Add<QuestManager>();
        manager->maximumNumberOfActiveQuest = 3;
        manager->quests = {{"race", 1, 10, 7, 4, 0.5f, 0.25f}, {"smash", 2, 1, 5, 2}};
    }

    /// With as many sub-quests as its template allows.
    void Create(bool smash, int requestedReward = 0) {
        // The first scripted value picks the template, 0 for race and 1 for smash, and the second
        // picks the number of sub-quests. At 1.0 a race gets three, one less than the 4 in its
        // template. The level 2 passed below is high enough for both templates.
        engine::random::Source().Script({smash ? 1.0f : 0.0f, 1.0f});
        manager->CreateQuest(2, requestedReward);
    }

    test::TestEngine game;
    engine::Ref<QuestManager> manager;
};

TEST_F(Quests, SubQuestsGrowAndAreSavedUnderTheirKeys) {
    manager->CreateQuest(0, 0);
    EXPECT_EQ(manager->GetNumberOfActiveQuest(), 0) << "no template is allowed yet";
    Create(false, 1);
    Create(false);
    EXPECT_EQ(manager->GetRewardAmountForSubQuest(0, 1), 15);

    // The first sub-quest of a race needs 10, so ten calls complete it and the eleventh counts
    // toward the second, whose tracker is then 1.
    for (int i = 0; i < 11; ++i) manager->UpdateQuestProgress(1);
    // Sub-quests grow linearly with their position: the third needs 10 * (1 + 2 * 0.5) = 20 and
    // pays 7 * (1 + 2 * 0.25) = 10.5, saved as 11. These key spellings, irregular brackets
    // included, are the save format, so changing one loses the progress of existing players.
    const std::pair<const char*, int> saved[] = {
        {"NUMBER_OF_ACTIVE_QUEST", 2},
        {"QUEST_INFO_(1)_NUMBER_OF_SUBQUEST", 3},
        {"QUEST_INFO_(1)_(0)_IsComplete", 1},
        {"SUB_QUEST_PROGRESSION_(1)_(1)_TRACKER", 1},
        {"SUB_QUEST_ACHIEVEMENT_(1)_(2)_TRACKER", 20},
        {"SUB_QUEST_REWARD(1)_(2)_AMOUNT", 11},
    };
    game.Restart();
    for (const auto& [key, value] : saved) EXPECT_EQ(engine::Prefs().GetInt(key), value) << key;
    Open();
    EXPECT_EQ(manager->GetSubQuestId(1), 1);
    EXPECT_EQ(manager->GetAchievementRequiredForQuest(1), 15);
    // The second sub-quest is current after reloading and pays 7 * 1.25 = 8.75, given as 9.
    EXPECT_EQ(manager->GetRewardAmountForQuest(1), 9);
}

TEST_F(Quests, CompletingOneMovesTheLaterOnesUp) {
    // With room for three, the slots become race, smash, race, and the fourth request is logged
    // and dropped.
    for (const bool smash : {false, true, false, true}) Create(smash);
    EXPECT_EQ(game.CountLogged("Maximum Limit Reached"), 1);
    // By name, just the first matching quest advances: slot 0 goes to 1, while the race in slot 2
    // gets its 4 from the index calls alone.
    manager->UpdateQuestProgress("race");
    for (int i = 0; i < 4; ++i) manager->UpdateQuestProgress(2);
    manager->UpdateQuestProgress("smash");
    manager->UpdateQuestProgress("smash");

    EXPECT_EQ(manager->GetNumberOfActiveQuest(), 2);
    EXPECT_EQ(manager->GetCurrentProgressionOfQuest(0), 1);
    // The 4 was counted in slot 2, so the whole saved state of that race has moved to slot 1, and
    // the slot it left must read as empty.
    EXPECT_EQ(manager->GetCurrentProgressionOfQuest(1), 4);
    EXPECT_FALSE(manager->IsQuestComplete(1));
    EXPECT_EQ(manager->GetNumberOfSubQuest(2), 0);
    EXPECT_EQ(manager->GetAchievementRequiredOfSubQuest(2, 2), 0);

    manager->ResetAllQuest();
    EXPECT_EQ(manager->GetNumberOfActiveQuest(), 0);
    EXPECT_EQ(manager->GetCurrentProgressionOfSubQuest(1, 0), 0);
}

TEST_F(Quests, TheOnlyQuestStaysCompleteUntilTheNextAndALostTemplateIsPassedOver) {
    manager->maximumNumberOfActiveQuest = 1;
    Create(true);
    manager->UpdateQuestProgress("smash");
    manager->UpdateQuestProgress(0);
    EXPECT_EQ(manager->GetNumberOfActiveQuest(), 0);
    // Completion is remembered after the active count has fallen to 0; creating another quest
    // clears it.
    EXPECT_TRUE(manager->IsAllQuestsComplete());

    Create(true);
    // Removes the smash template while a quest made from it is still active, so the lookup by name
    // has to pass over a quest that no longer has a template.
    manager->quests.pop_back();
    manager->UpdateQuestProgress("smash");
    EXPECT_FALSE(manager->IsAllQuestsComplete());
}

TEST_F(Quests, DamagedCountsReadAsNoMoreThanCanBeSaved) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    Create(true);
    engine::Prefs().SetInt("NUMBER_OF_ACTIVE_QUEST", kHuge);
    engine::Prefs().SetInt("QUEST_INFO_(0)_NUMBER_OF_SUBQUEST", kHuge);
    // The count is limited to the three quests allowed at once, and the sub-quests to 100, which
    // keeps loops over these saved numbers short.
    EXPECT_EQ(manager->GetNumberOfActiveQuest(), 3);
    EXPECT_EQ(manager->GetNumberOfSubQuest(0), 100);
    engine::Prefs().SetInt("SUB_QUEST_PROGRESSION_(0)_(0)_TRACKER", kHuge);
    // One more step on the largest int must not overflow: the tracker stays where it is and the
    // sub-quest still counts as complete.
    manager->UpdateQuestProgress(0);
    EXPECT_EQ(manager->GetCurrentProgressionOfSubQuest(0, 0), kHuge);
    EXPECT_EQ(manager->GetSubQuestId(0), 1) << "the first sub-quest is complete";
    // The damaged count claims slots that were never created, so the search by name and the reset
    // have to cope with empty ones.
    manager->UpdateQuestProgress("race");
    manager->ResetAllQuest();
    EXPECT_EQ(manager->GetNumberOfActiveQuest(), 0);
    EXPECT_EQ(manager->GetNumberOfSubQuest(0), 0);
}

}  // namespace
