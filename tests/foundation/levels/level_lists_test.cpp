/*
 * Checks which scene follows which level index, and how a table of levels is parsed, numbered and
 * queried. A request to load a level takes effect in later frames, so the tests step the engine
 * before they read the active scene. Progress is saved as the tests go and outlives a restart,
 * while the managers and organizers are built anew.
 */
#include <limits>

#include <gmock/gmock.h>

#include "foundation/levels/build_scene_organizer.h"
#include "foundation/levels/content_based_level_manager.h"
#include "support/test_engine.h"

namespace {

using Content = ContentBasedLevelManager;
using testing::ElementsAre;
using testing::SizeIs;

/// Six scenes, each with a manager of two tutorials and three levels.
engine::Project ContentProject() {
    engine::Project project;
    const auto build = [] {
        auto& manager = engine::CreateObject("Levels").Add<Content>();
        manager.stayInThisLevel = false;
        manager.tutorialLevelContentMap = {{.sceneIndex = 1}, {.sceneIndex = 2}};
        manager.levelContentMap = {{.sceneIndex = 3}, {.sceneIndex = 4}, {.sceneIndex = 5}};
    };
    // Every scene builds its own manager, so a load replaces the manager along with the scene.
    for (int i = 0; i < 6; ++i) project.buildList.push_back({fmt::format("Level_{}", i), build});
    return project;
}

class LevelLists : public testing::Test {
protected:
    int SceneAfterLoading() {
        game.Step(10);
        return BuildSceneOrganizer::CurrentSceneID();
    }

    static BuildSceneOrganizer& PlaceOrganizer(std::string table) {
        auto& organizer = engine::CreateObject("Organizer").Add<BuildSceneOrganizer>();
        organizer.csvList = {std::make_shared<std::string>(std::move(table))};
        return organizer;
    }

    test::TestEngine game{ContentProject()};
};

TEST_F(LevelLists, TutorialsComeOnceAndTheFurthestLevelIsResumed) {
    std::vector<int> scenes;
    for (int i = 0; i < 5; ++i) {
        Content::LoadNextLevel();
        scenes.push_back(SceneAfterLoading());
    }
    // The start is index 0. Indices 1 to 4 give scenes 2 to 5, and index 5 wraps within the three
    // levels alone: (5 - 2) % 3 = 0, which is scene 3 and not a tutorial.
    EXPECT_THAT(scenes, ElementsAre(2, 3, 4, 5, 3));
    for (const int index : {1, 0}) {
        Content::LoadLevelDirect(index);
        EXPECT_EQ(SceneAfterLoading(), 2);
    }

    // Index 5 was the furthest reached. It is resumed although lower indices were loaded directly
    // since, and it shows as number 6 because numbers start at one.
    game.Restart();
    EXPECT_TRUE(Content::FirstLoadAsync());
    EXPECT_EQ(SceneAfterLoading(), 3);
    EXPECT_EQ(Content::GetDisplayTextForLevelNumber(), "关卡 6");
}

TEST_F(LevelLists, StayingReloadsAndMissingContentLoadsNothing) {
    const auto first = Content::Instance;
    first->stayInThisLevel = true;
    Content::LoadNextLevel();
    EXPECT_EQ(SceneAfterLoading(), 0);
    // The old manager is gone, which proves that scene 0 was really loaded again and not just left
    // running.
    EXPECT_FALSE(first);
    EXPECT_EQ(Content::CurrentLevelIndex(), 0);

    // Index 2 is the first one past the two tutorials, so it needs the list emptied here. The
    // negative index and the call without a manager cannot be met either, and the scene stays at
    // 0.
    Content::Instance->levelContentMap.clear();
    Content::LoadLevelDirect(2);
    Content::SetCurrentLevelIndex(-1);
    Content::LoadCurrentLevel();
    engine::DestroyNow(Content::Instance);
    Content::LoadNextLevel();
    EXPECT_EQ(SceneAfterLoading(), 0);
    EXPECT_THAT(game.TakeErrors(), SizeIs(3));
}

TEST_F(LevelLists, TheLastIndexThatAnIntHoldsStillHasANumber) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // The shown number is the index plus one, so the index has to stop one below the largest int
    // or that sum would overflow.
    Content::SetCurrentLevelIndex(kLargest);
    EXPECT_EQ(Content::GetDisplayTextForLevelNumber(), fmt::format("关卡 {}", kLargest));
    Content::IncreaseGameLevel();
    EXPECT_EQ(Content::CurrentLevelIndex(), kLargest - 1);
    EXPECT_EQ(Content::LatestLevelIndex(), kLargest - 1);
}

TEST_F(LevelLists, TheTableIsReadAfterThreeFramesWithoutItsBadRows) {
    // An x in the first column drops a row, an X in the third marks a bonus level, the fourth
    // holds the ID and the sixth the objective, where | becomes a comma. The row with two columns
    // is logged and skipped, which leaves IDs 4 and 5.
    const std::string table = "header\nx,,,3,,Off\n,,X,4,,Win|Lose\nshort,row\n,,,5,,Go\n";
    auto& organizer = PlaceOrganizer(table);
    EXPECT_EQ(*BuildSceneOrganizer::BRIDGE_SCENE_NAME, "Level_1");
    game.Step(3);
    EXPECT_EQ(organizer.levelCount(), 0);
    game.Step();
    EXPECT_THAT(game.TakeErrors(), SizeIs(1));
    ASSERT_EQ(organizer.levelCount(), 2);

    // Serials start at one and wrap: with two levels, 3 leads to (3 - 1) % 2 = 0, the bonus level.
    LevelData& bonus = *BuildSceneOrganizer::GetLevelData(3);
    EXPECT_EQ(bonus.objectiveText, "Win,Lose");
    EXPECT_TRUE(bonus.isBonusLocked());
    EXPECT_FALSE(BuildSceneOrganizer::GetLevelData(2)->isBonusLocked());
    bonus.UnlockBonusLevel();

    // The added entry lands ahead of 5 and moves its serial from 2 to 3. Removing one 4 moves it
    // back, and the entry left in front must still be the bonus level.
    organizer.AddElement("4");
    EXPECT_EQ(organizer.FindSerial("5"), 3);
    organizer.RemoveID("4");
    EXPECT_EQ(organizer.FindSerial("5"), 2);
    EXPECT_TRUE(organizer.levels[0].isBonus);

    // The unlock is saved, so the same level read from a new table after a restart is open.
    game.Restart();
    PlaceOrganizer("header\n,,X,4,,").LoadFromCSV();
    EXPECT_FALSE(BuildSceneOrganizer::GetLevelData(1)->isBonusLocked());
}

TEST_F(LevelLists, TheOrganizerAnswersBadRequestsWithAnError) {
    auto& organizer = PlaceOrganizer("");
    EXPECT_EQ(BuildSceneOrganizer::GetLevelData(1), nullptr);
    organizer.levels = {{false, "1"}, {true, "2"}};
    EXPECT_EQ(BuildSceneOrganizer::GetLevelData(0), nullptr);
    EXPECT_EQ(BuildSceneOrganizer::PathToID("Boot.scene"), -1);
    EXPECT_EQ(BuildSceneOrganizer::PathToID(BuildSceneOrganizer::IDtoPath("12")), 12);
    // Loading without a table logs an error and keeps the two levels already there.
    organizer.csvList.clear();
    organizer.LoadFromCSV();
    EXPECT_THAT(game.TakeErrors(), SizeIs(4));
    EXPECT_EQ(organizer.levelCount(), 2);

    // The table list is still empty, yet in this mode the load changes the levels: "2" moves from
    // second place to first.
    organizer.sequenceMode = SequenceMode::LOCAL;
    organizer.LoadFromCSV();
    EXPECT_EQ(organizer.FindSerial("2"), 1);
}

}  // namespace
