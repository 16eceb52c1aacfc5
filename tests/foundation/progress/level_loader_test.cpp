/*
 * Checks which scene follows from the number of completed levels, and when that number is saved.
 * Build index 0 is a boot scene and the levels come after it. LoadLevel picks the scene from the
 * count, which IncreaseLevelNumber raises and SetLevelData replaces.
 */
#include "foundation/progress/level_loader.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace {

engine::Project BootAndLevels(int levels) {
    engine::Project project;
    // The loop includes its upper bound, so there is one scene more than there are levels.
    for (int i = 0; i <= levels; ++i) project.buildList.push_back({fmt::format("Scene {}", i), [] {}});
    return project;
}

TEST(LevelLoader, PlaysTheLevelsInOrderAndThenLoopsOverAllButTheFirst) {
    const struct {
        int levels, completed, buildIndex;
    } cases[] = {
        {5, 0, 1}, {5, 4, 5}, {5, 5, 2}, {5, 8, 5},  {5, 9, 2},
        {2, 7, 2}, {1, 1, 1}, {1, 6, 1}, {5, -3, 1}, {5, std::numeric_limits<int>::max(), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} completed of {}", c.completed, c.levels));
        test::TestEngine game(BootAndLevels(c.levels));
        LevelLoader::SetLevelData(c.completed);
        LevelLoader::LoadLevel();
        game.Step();
        EXPECT_EQ(engine::scenes::Active().BuildIndex(), c.buildIndex);
        EXPECT_GE(LevelLoader::CurrentLevel(), 1);
    }
}

TEST(LevelLoader, OnlyIncreasingChangesTheSavedCount) {
    test::TestEngine game(BootAndLevels(3));
    LevelLoader::NextLevel();
    LevelLoader::RestartLevel();
    EXPECT_EQ(LevelLoader::CurrentLevel(), 1);

    LevelLoader::IncreaseLevelNumber();
    game.Restart();
    EXPECT_EQ(LevelLoader::CurrentLevel(), 2);
    // The saved value is the count of completed levels, one below the current level.
    EXPECT_EQ(engine::Prefs().GetInt("关卡"), 1);
}

TEST(LevelLoader, LoadsNothingWhenThereIsNoLevel) {
    test::TestEngine game(BootAndLevels(0));
    // A load would replace the boot scene and turn this Ref false.
    const engine::Ref boot = engine::scenes::Active();
    LevelLoader::LoadLevel();
    game.Step();
    EXPECT_TRUE(boot);
    EXPECT_THAT(game.TakeErrors(), testing::SizeIs(1));
}

}  // namespace
