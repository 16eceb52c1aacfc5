/*
 * Checks the game's state machine and the three level managers that turn a level index into a
 * scene or an object template. The tests place a manager, ask it for levels and step a frame
 * before looking at the active scene, since a load is not finished when the call returns. Current
 * and unlocked levels are saved and carried over a restart. The template test also joins the two
 * halves, as moving to the next level returns the state to ReadyUp.
 */
#include "foundation/levels/level_managers.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "foundation/levels/game_state_manager.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

engine::Project SixScenes() {
    engine::Project project;
    for (int i = 0; i < 6; ++i) project.buildList.push_back({fmt::format("Scene {}", i), [] {}});
    // Two templates exist, so a manager told of three levels finds nothing for the third.
    for (const char* name : {"Levels/1", "Levels/2"}) {
        project.resources.emplace(name, engine::ObjectTemplate(name, [](engine::SceneObject&) {}));
    }
    return project;
}

class FrameworkLevels : public testing::Test {
protected:
    template <class Manager>
    Manager& Place(std::function<void(Manager&)> configure = [](Manager&) {}) {
        return engine::CreateObject("Levels").Add<Manager>(configure);
    }

    // Needs a manager placed beforehand, as it goes through the shared Instance. The manager also
    // has to outlive the scene changes, because the loop and the tests go on using it.
    std::vector<int> ScenesOfLevels(int count) {
        std::vector<int> scenes;
        for (int index = 0; index < count; ++index) {
            GameLevelManager::Instance->LoadLevelOnIndex(index);
            game.Step();
            scenes.push_back(engine::scenes::Active().BuildIndex());
        }
        return scenes;
    }

    test::TestEngine game{SixScenes()};
};

TEST_F(FrameworkLevels, StatesFollowOnlyTheDeclaredTransitions) {
    using enum GameState;
    int readied = 0;
    engine::CreateObject("States").Add<GameStateManager>();
    // Registered before the first frame, so the initial entry into ReadyUp is counted as well.
    GameStateManager::stateAccess()->AddStateEntryCallback(ReadyUp, [&] { ++readied; });
    game.Step();
    EXPECT_EQ(readied, 1);

    // Each row starts from the state the row before it reached. A refused request leaves the state
    // alone: Success is refused in ReadyUp, for example, because Game has to come first.
    const std::pair<GameState, GameState> askedAndReached[] = {
        {Success, ReadyUp}, {Game, Game}, {ReadyUp, Game}, {Success, Success}, {Fail, Success},
        {ReadyUp, ReadyUp}, {Game, Game}, {Fail, Fail},    {Game, Fail},       {ReadyUp, ReadyUp},
    };
    for (const auto& [asked, reached] : askedAndReached) {
        GameStateManager::RequestSwitch(asked);
        EXPECT_EQ(GameStateManager::State(), reached);
        EXPECT_EQ(GameStateManager::isGameOver(), reached == Success || reached == Fail);
    }
    // One entry at the start and two in the table, after Success and after Fail.
    EXPECT_EQ(readied, 3);
}

TEST_F(FrameworkLevels, WithoutAStateManagerNothingIsPlayed) {
    GameStateManager::RequestSwitch(GameState::Game);
    EXPECT_FALSE(GameStateManager::inGame());
    EXPECT_EQ(game.TakeErrors().size(), 2u);
}

TEST_F(FrameworkLevels, ScenesLoopBehindTheSplashAndTheTutorial) {
    auto& manager = Place<LevelMan>();
    manager.hasTutorialLevel = true;
    manager.levelCount = 3;
    // Scene 0 is the splash and scene 1 the tutorial, which is played once. The three levels then
    // loop over scenes 2 to 4, so index 4 gives (4 - 1) % 3 = 0 and scene 2 again.
    EXPECT_THAT(ScenesOfLevels(5), ElementsAre(1, 2, 3, 4, 2));

    manager.hasTutorialLevel = manager.hasSplashScreen = false;
    // A count of zero must not end up as a divisor; here the five indices reach five different
    // scenes.
    manager.levelCount = 0;
    EXPECT_THAT(ScenesOfLevels(5), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(FrameworkLevels, SeveralLevelsShareAScene) {
    // Three levels share scene 1 and two share scene 2. Index 4 is thus the second level of scene
    // 2, with offset 1, and index 5 starts over at scene 1 with offset 0.
    auto& manager = Place<ComboLevelMan>([](auto& made) { made.levelsPerScene = {3, 2}; });
    std::vector<int> offsets;
    GameLevelManager::onLevelLoaded().Add([&](int) { offsets.push_back(manager.SceneOffset); });
    EXPECT_THAT(ScenesOfLevels(6), ElementsAre(1, 1, 1, 2, 2, 1));
    EXPECT_THAT(offsets, ElementsAre(0, 1, 2, 0, 1, 0));
}

TEST_F(FrameworkLevels, TheNextLevelMustBeUnlockedAndProgressIsSaved) {
    auto& manager = Place<LevelMan>();
    manager.SetTheNextLevelAsUnlocked();
    manager.LoadNext(false);
    // The unlock covered one step, so this second call is refused with an error and the index
    // stays at 1.
    manager.LoadNext(false);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Next level unlock not recorded")));
    // Unlocks index 2 without going there: the active scene is still 2, which belongs to index 1
    // behind the splash, while the latest number reads 3 after the restart.
    manager.EvolveToNextLevel();
    game.Step();
    EXPECT_EQ(engine::scenes::Active().BuildIndex(), 2);
    // Going back sets the current level to the first, so the restart can show that current and
    // latest are saved separately.
    manager.LoadLevelOnIndex(0);

    game.Restart();
    EXPECT_EQ(Place<LevelMan>().LevelNumberCurrent(), 1);
    EXPECT_EQ(GameLevelManager::Instance->LevelNumberLatest(), 3);

    game.Restart();
    EXPECT_EQ(Place<LevelMan>([](auto& made) { made.forceLevelNumber = 2; }).LevelNumberLatest(), 2);
}

TEST_F(FrameworkLevels, ADamagedSavedIndexReadsAsALevelThatCanBePlayed) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    const struct {
        int saved;
        int number;
        int next;
    } cases[] = {{-3, 1, 2}, {kLargest, kLargest, kLargest}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        game.Restart();
        engine::Prefs().SetInt("CURRENT_LEVEL_INDEX", c.saved);
        engine::Prefs().SetInt("LAST_UNLOCKED_INDEX", c.saved);
        auto& manager = Place<LevelMan>([](auto& made) { made.levelCount = 3; });
        EXPECT_EQ(manager.LevelNumberCurrent(), c.number);
        manager.LoadNext(/*forceUnlock=*/true);
        game.Step();
        EXPECT_EQ(manager.LevelNumberCurrent(), c.next);
        // With the splash at 0 and three levels, a playable scene is 1, 2 or 3, whatever the saved
        // index was.
        EXPECT_THAT(engine::scenes::Active().BuildIndex(), testing::AllOf(testing::Ge(1), testing::Le(3)));
    }
    EXPECT_TRUE(game.TakeErrors().empty());
}

TEST_F(FrameworkLevels, ATemplateReplacesTheLastUnlessItIsMissing) {
    engine::CreateObject("States").Add<GameStateManager>();
    Place<TemplateLevelMan>([](auto& made) { made.levelCount = 3; });
    const engine::Ref duplicate = Place<TemplateLevelMan>();
    game.Step();
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(engine::FindObject("Levels/1"));

    // Success can be reached from Game but not from ReadyUp, so both requests are needed.
    GameStateManager::RequestSwitch(GameState::Game);
    GameStateManager::RequestSwitch(GameState::Success);
    GameLevelManager::OnNextButtonClick_WithForceUnlock();
    game.Step();
    EXPECT_FALSE(engine::FindObject("Levels/1"));
    EXPECT_EQ(GameStateManager::State(), GameState::ReadyUp);

    // The third template is missing. The error names it, and the second level's object must stay,
    // or the player would be left with no level.
    GameLevelManager::OnNextButtonClick_WithForceUnlock();
    game.Step();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Levels/3")));
    EXPECT_TRUE(engine::FindObject("Levels/2"));
}

}  // namespace
