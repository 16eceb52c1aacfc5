#include <gtest/gtest.h>

#include "content/models/furniture_models.h"
#include "content/models/scenery_models.h"
#include "engine/render/mesh.h"
#include "foundation/progress/level_loader.h"
#include "game/garage/assemble_manager.h"
#include "scenes/saved_game.h"
#include "support/test_engine.h"

namespace content {
namespace {

/// Loads the scene of this level, as Next and Retry do, and waits for its build screen.
void Load(test::TestEngine& game, int level) {
    LevelLoader::SetLevelData(level - 1);
    LevelLoader::NextLevel();
    game.Step();
    ASSERT_TRUE(
        game.RunUntil([] { return AssembleManager::Instance && AssembleManager::Instance->saveCarCreated; }));
}

TEST(LevelModels, StayWhileLevelsAskForThemAndGoWithTheLastThatDid) {
    constexpr int kMeadowLevel = 1;
    constexpr int kTownLevel = 6;
    test::TestEngine game(test::GameFrom({.level = kMeadowLevel}));
    ASSERT_TRUE(
        game.RunUntil([] { return AssembleManager::Instance && AssembleManager::Instance->saveCarCreated; }));
    const std::weak_ptr<const MeadowScenery> meadow = MeadowModels();
    const std::weak_ptr<engine::Mesh> tree = meadow.lock()->trees.front().mesh;
    const std::weak_ptr<engine::Mesh> crate = CrateMesh();

    Load(game, kTownLevel);
    EXPECT_TRUE(meadow.expired());
    // Nothing else holds the meshes once the scenes that showed them are gone.
    EXPECT_TRUE(tree.expired());
    EXPECT_TRUE(crate.expired());
    const std::weak_ptr<const TownScenery> town = TownModels();

    Load(game, kTownLevel);
    EXPECT_FALSE(town.expired());
    EXPECT_EQ(TownModels(), town.lock());
}

}  // namespace
}  // namespace content
