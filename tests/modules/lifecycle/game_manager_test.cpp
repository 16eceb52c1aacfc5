/*
 * Runs a small project of three empty scenes and checks how the manager starts, raises its event
 * channels, loads levels and reports absent parts. ManagedProject supplies a template from which
 * the start hook builds the manager, and lets a test alter it first. Witness objects write each
 * hook they receive into a list owned by the test, so order can be compared exactly. That list is
 * declared before the engine, and so is destroyed after it.
 */
#include "modules/lifecycle/game_manager.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/object_template.h"
#include "modules/lifecycle/currency_data_manager.h"
#include "modules/lifecycle/game_behaviour.h"
#include "modules/lifecycle/level_data_manager.h"
#include "support/test_engine.h"

namespace {

using Shared::GameManager;
using testing::ElementsAre;
using testing::SizeIs;

/// The scenes "Splash", "A" and "B", the last two of which are the levels.
engine::Project ManagedProject(std::function<void(GameManager&)> change = [](GameManager&) {}) {
    engine::Project project{.startHooks = {&GameManager::OnGameStart}};
    // Splash comes first because the game starts in the first scene of the list.
    for (const char* name : {"Splash", "A", "B"}) project.buildList.push_back({name, [] {}});
    // Runs for every instance made from the template, so each manager gets level data of its own.
    // The change is captured by copy, since the template is used after this function has returned.
    project.resources["GameManager"] = engine::ObjectTemplate("Manager", [change](engine::SceneObject& root) {
        auto& manager = root.Add<GameManager>();
        manager._splashScreen = SceneReference("Splash");
        manager._currencyDataManager = root.Add<CurrencyDataManager>();
        manager._levelDataManager = std::make_shared<GameDataManager>();
        for (const char* name : {"A", "B"}) {
            auto level = std::make_shared<GameLevelDataAsset>();
            level->_levelScene = SceneReference(name);
            manager._levelDataManager->_levelDatas.push_back(level);
        }
        // Applied last, so that a test can replace or remove anything set above.
        change(manager);
    });
    return project;
}

class Witness : public GameBehaviour {
public:
    static Witness& Add(const char* name, std::vector<std::string>& heard) {
        engine::SceneObject& object = engine::CreateObject(name);
        // Loading a level replaces the scene, and the witness has to be there afterwards to hear
        // OnSceneLoaded.
        engine::KeepAcrossScenes(object);
        return object.Add<Witness>([&](Witness& witness) { witness.heard = &heard; });
    }

private:
    void OnSceneLoadBegin() override { Note("begin"); }
    void OnSceneLoaded() override { Note("loaded"); }
    void OnDataLoaded() override { Note("data"); }
    void OnLevelStarted() override { Note("started"); }
    void OnLevelComplete() override { Note("complete"); }
    void OnLevelFailed() override { Note("failed"); }

    // Adds " playing" according to the flag at the moment of the call, which shows whether a hook
    // ran before or after the flag changed.
    void Note(const char* event) {
        heard->push_back(fmt::format("{} {}{}", Owner().name, event, IsPlayingTheLevel() ? " playing" : ""));
    }

    // Not owned. The list has to outlive the object.
    std::vector<std::string>* heard = nullptr;
};

TEST(GameManager, TheStartHookMakesOneLastingManagerAndAnnouncesItsData) {
    test::TestEngine game(ManagedProject());
    const engine::Ref<GameManager> manager = GameManager::Instance;
    EXPECT_EQ(engine::time::TargetFrameRate(), 120);
    // The hook has already run when the constructor returns, with the data announced before the
    // scene.
    EXPECT_THAT(game.Lines(engine::log::Level::Info),
                ElementsAre("GameEvent : OnDataLoaded", "GameEvent : OnSceneLoaded"));

    // A second manager removes itself within a frame and leaves Instance pointing at the first.
    const engine::Ref second = engine::FindResource<engine::ObjectTemplate>("GameManager")->Instantiate();
    game.Step();
    EXPECT_FALSE(second);
    engine::scenes::Load("A");
    game.Run(1.0f);
    EXPECT_TRUE(manager);
    EXPECT_EQ(GameManager::Instance, manager);
    EXPECT_EQ(engine::scenes::Active().Name(), "A");
}

TEST(GameManager, AGameStartedElsewhereVisitsTheSplash) {
    for (const bool enforced : {true, false}) {
        test::TestEngine game(ManagedProject([enforced](GameManager& manager) {
            // The game begins in the scene named Splash, but the manager now takes B for its
            // splash screen, so it counts as started elsewhere. Without enforcement it stays where
            // it began.
            manager._splashScreen = SceneReference("B");
            manager._enforceVisitOnSplashScreen = enforced;
        }));
        game.Run(5.0f);
        EXPECT_EQ(engine::scenes::Active().Name(), enforced ? "B" : "Splash");
    }
}

TEST(GameManager, HooksRunLatestFirstAndBeforeThePlayingFlagChanges) {
    std::vector<std::string> heard;
    test::TestEngine game(ManagedProject());
    const GameManager& manager = *GameManager::Instance;
    Witness& a = Witness::Add("a", heard);
    Witness::Add("b", heard);

    manager.OnLevelStartedEvent()->Raise();
    EXPECT_EQ(game.CountLogged("IsPlayingTheLevel = True"), 1);
    // A disabled witness hears nothing, and enabling it makes it the latest again. That is why b
    // runs before a in the first round and after it in the last two.
    a.SetEnabled(false);
    manager.OnLevelFailedEvent()->Raise();
    a.SetEnabled(true);
    manager.OnLevelStartedEvent()->Raise();
    manager.OnLevelCompleteEvent()->Raise();

    // "started" never carries " playing", while "failed" and "complete" do: the hooks run first
    // and the flag changes afterwards.
    EXPECT_THAT(heard, ElementsAre("b started", "a started", "b failed playing", "a started", "b started",
                                   "a complete playing", "b complete playing"));
    EXPECT_FALSE(manager.IsPlayingTheLevel());
}

TEST(GameManager, LoadsTheSavedLevelBetweenItsTwoSceneChannels) {
    std::vector<std::string> heard;
    test::TestEngine game(ManagedProject());
    GameManager& manager = *GameManager::Instance;
    Witness::Add("a", heard);
    // Moves the saved level on from A to B without loading a scene or raising a hook the witness
    // would note.
    manager.SkipLevel(/*loadLevel=*/false);
    game.Run(1.0f);

    manager.LoadNextLevel(false, [&] { heard.push_back("in " + engine::scenes::Active().Name()); });
    // OnSceneLoadBegin is raised inside the call, before a frame has passed. The caller's callback
    // comes last, when B is already the active scene.
    EXPECT_THAT(heard, ElementsAre("a begin"));
    game.Run(1.0f);
    EXPECT_THAT(heard, ElementsAre("a begin", "a loaded", "in B"));
    EXPECT_EQ(manager.LevelDataManagerReference()->SceneTitle(), "SCENE 02");

    // B is the last of the two levels, so skipping it leads back to A.
    manager.SkipLevel(/*loadLevel=*/true);
    game.Run(1.0f);
    EXPECT_EQ(engine::scenes::Active().Name(), "A");
}

TEST(GameManager, WhatIsMissingIsReportedAndTheRestGoesOn) {
    const struct {
        // Names the case, and must also appear in every error it causes.
        const char* missing;
        std::function<void(GameManager&)> remove;
    } cases[] = {
        {"no GameManager", [](GameManager& manager) { manager._createInstanceOnGameStart = false; }},
        {"channel",
         [](GameManager& manager) { manager._OnLevelFailedEvent = manager._OnDataLoadedEvent = {}; }},
        {"CurrencyDataManager", [](GameManager& manager) { manager._currencyDataManager = {}; }},
        {"LevelDataManager", [](GameManager& manager) { manager._levelDataManager = {}; }},
        {"outside the list", [](GameManager& manager) { manager._levelDataManager->_levelDatas.clear(); }},
    };
    for (const auto& c : cases) {
        std::vector<std::string> heard;
        test::TestEngine game(ManagedProject(c.remove));
        Witness::Add("a", heard);
        // In the first case no manager was created, so there is nothing to call and the errors
        // come from elsewhere.
        if (GameManager::Instance) {
            GameManager::Instance->LoadNextLevel();
            GameManager::Instance->SkipLevel(/*loadLevel=*/true);
        }
        game.Run(1.0f);
        const auto errors = game.TakeErrors();
        EXPECT_FALSE(errors.empty()) << c.missing;
        EXPECT_THAT(errors, testing::Each(testing::HasSubstr(c.missing)));
    }

    // Without a template in the resources the start hook itself reports the single error.
    test::TestEngine game(engine::Project{.startHooks = {&GameManager::OnGameStart}});
    EXPECT_THAT(game.TakeErrors(), SizeIs(1));
}

}  // namespace
