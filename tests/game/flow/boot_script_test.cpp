/*
 * Boots a four-scene project whose saved level is already set, and checks that the scene changes
 * only once the services report ready. Stepping with nothing ready must leave the first scene
 * active.
 */
#include "game/flow/boot_script.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "foundation/progress/level_loader.h"
#include "sdk/startup/vantor.h"
#include "support/test_engine.h"

namespace {

using VantorSDK::Vantor;

engine::Project BootAndThreeLevels() {
    engine::Project project;
    project.buildList.push_back({"Boot", [] { engine::CreateObject("Boot").Add<BootScript>(); }});
    for (int i = 1; i <= 3; ++i) project.buildList.push_back({fmt::format("Level {}", i), [] {}});
    return project;
}

TEST(BootScript, LoadsTheSavedLevelAsSoonAsTheServicesAreReady) {
    for (const int framesUntilReady : {0, 5}) {
        SCOPED_TRACE(framesUntilReady);
        test::TestEngine game(BootAndThreeLevels());
        // Saved level 1 stands for the second level: with the boot scene at the head of the build
        // list, it ends at "Level 2".
        LevelLoader::SetLevelData(1);

        game.Step(framesUntilReady);
        EXPECT_EQ(engine::scenes::Active().Name(), "Boot");
        Vantor::SetIsReady(true);
        game.Step();  // Asks for the level.
        EXPECT_EQ(engine::scenes::Active().Name(), "Boot");
        game.Step();
        EXPECT_EQ(engine::scenes::Active().Name(), "Level 2");
    }
}

}  // namespace
