/*
 * Plays whole rounds in the framework flow scene, pressing buttons by their captions and checking
 * which screens show, how the marker follows a finger and what a creative build leaves out. Each
 * test builds its own engine before it reads the Instance singletons, and steps at least one frame
 * before it reads the level title. Waits that depend on play use RunUntil, while fixed waits sit
 * on both sides of the moment at which something changes.
 */
#include "modules/hud/ui_man.h"

#include <gmock/gmock.h>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/levels/game_level_manager.h"
#include "foundation/overlays/input_tracker.h"
#include "foundation/values/build_spec_manager.h"
#include "modules/hud/bar_ui.h"
#include "scenes/framework_scenes.h"
#include "support/widget_presses.h"

namespace {

bool IsShown(std::string_view name) {
    return bool(engine::FindObject(name));
}

TEST(FrameworkScreens, ALevelIsStartedWonAndFollowedByTheNext) {
    test::TestEngine game{test::FrameworkFlowScene()};
    game.Step(2);
    UIMan& screens = *UIMan::Instance;
    EXPECT_EQ(screens.levelTitle->text, "关卡 1");
    test::Click(game, "Tap to start");
    EXPECT_TRUE(GameStateManager::inGame());

    game.Run(2);
    EXPECT_NEAR(screens.progressionBar->ValueTarget(), 47, 3);
    ASSERT_TRUE(game.RunUntil([] { return IsShown("Continue"); }));
    test::Click(game, "Continue");
    // Success must be gone 1.1 seconds after the click and Game by 1.3 seconds, so these waits
    // depend on how long the screens take to close.
    game.Run(1.1f);
    EXPECT_FALSE(IsShown("Success"));
    game.Run(0.2f);
    EXPECT_FALSE(IsShown("Game"));

    test::Click(game, "Next");
    EXPECT_EQ(screens.levelTitle->text, "关卡 2");
    EXPECT_TRUE(IsShown("Levels/2") && IsShown("Tap to start") && !IsShown("Success"));
}

TEST(FrameworkScreens, TheMarkerFollowsTheDragThatLosesALevelAndRetryBringsItBack) {
    test::TestEngine game{test::FrameworkFlowScene()};
    game.Step(2);
    const InputTracker& tracker = *InputTracker::Instance;
    EXPECT_FALSE(tracker.target->Owner().IsActive());
    test::Click(game, "Tap to start");
    game.Press({950, 600});
    EXPECT_TRUE(tracker.target->Owner().IsActive());
    EXPECT_LT(glm::distance(tracker.target->LocalToScreen({}), glm::vec2(950, 600)), 0.1f);
    EXPECT_EQ(tracker.targetImage->sprite, tracker.clickedSprite);

    ASSERT_TRUE(game.RunUntil([] { return IsShown("Failure"); }));
    // The finger is still down here, so the end of the level hides the marker, not the release.
    EXPECT_FALSE(tracker.target->Owner().IsActive());
    game.Release();
    test::Click(game, "Retry");
    EXPECT_EQ(GameStateManager::State(), GameState::ReadyUp);
    EXPECT_EQ(UIMan::Instance->levelTitle->text, "关卡 1");
}

TEST(FrameworkScreens, ACreativeBuildShowsNothingAndMovesOnByItself) {
    engine::EngineSettings settings = test::FrameworkFlowScene();
    settings.screenSize = {1080, 1350};
    settings.project.startHooks = {[] { engine::CreateObject("Flavour").Add<BuildSpecManager>(); }};
    test::TestEngine game{settings};
    // The button reference is emptied before the first frame, so play has to begin without a tap.
    UIMan::Instance->tapToStartButton = {};
    game.Step(2);
    EXPECT_TRUE(GameStateManager::inGame());
    EXPECT_EQ(UIMan::Instance->levelTitle->text, "");

    GameStateManager::RequestSwitch(GameState::Success);
    // The move to level 2 falls between 5.1 and 5.3 seconds after Success is requested.
    game.Run(5.1f);
    EXPECT_FALSE(IsShown("Success") || IsShown("Hint") || IsShown("Levels/2"));
    game.Run(0.2f);
    EXPECT_EQ(GameLevelManager::Instance->LevelNumberCurrent(), 2);
}

TEST(FrameworkScreens, WithoutTheLevelManagerTheTitleStaysEmpty) {
    test::TestEngine game{test::FrameworkFlowScene()};
    // The manager goes before the first frame, so the screens start without it and report that
    // once.
    engine::DestroyNow(GameLevelManager::Instance);
    game.Step();
    EXPECT_THAT(game.TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(UIMan::Instance->levelTitle->text, "");
}

}  // namespace
