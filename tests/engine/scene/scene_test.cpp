/*
 * Checks how scenes are loaded, replaced and started afresh. The engine is built with three
 * scenes, each making one object with a Probe, and a start hook that keeps an object across scenes
 * and journals loads and unloads. Constructing the fixture already loads scene a, so its entries
 * are waiting when a test begins.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/core/static.h"
#include "engine/scene/probe.h"
#include "support/test_engine.h"

namespace {

namespace scenes = engine::scenes;
using testing::ElementsAre;
using testing::SizeIs;

class Scenes : public testing::Test {
protected:
    engine::SceneDefinition Define(const std::string& name) {
        return {name, [this, name] {
                    auto& probe = test::Probe::AddTo(engine::CreateObject(name), journal);
                    // Disabling on the first frame keeps the repeated hooks out of the journal.
                    probe.plans["first"] = [&probe] { probe.SetEnabled(false); };
                }};
    }

    void StartHook() {
        engine::KeepAcrossScenes(engine::CreateObject("kept").AddChild("kept child"));
        scenes::OnLoaded().Add([this](const engine::Scene& s, auto) { journal.Note("loaded " + s.Name()); });
        scenes::OnUnloaded().Add([this](const engine::Scene& s) { journal.Note("unloaded " + s.Name()); });
    }

    // Must come before the engine, whose constructor runs the start hook and scene a and so writes
    // here.
    test::Journal journal;
    test::TestEngine game{engine::Project{.startHooks = {[this] { StartHook(); }},
                                          .buildList = {Define("a"), Define("b"), Define("c")}}};
};

TEST_F(Scenes, LoadWaitsForTheNextFrameAndTheLastRequestWins) {
    EXPECT_THAT(journal.Take(), ElementsAre("a.create", "a.enable", "loaded a"));
    scenes::Load(2);
    scenes::Load("b");
    EXPECT_EQ(scenes::Active().Name(), "a");
    game.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("a.disable", "a.destroy", "unloaded a", "b.create", "b.enable",
                                            "loaded b", "b.first", "b.disable"));
    EXPECT_EQ(scenes::Active().BuildIndex(), 1);
    EXPECT_TRUE(engine::FindObject("kept child"));
    EXPECT_FALSE(engine::FindObject("kept"));
}

TEST_F(Scenes, BackgroundLoadIsHeldUntilItIsAllowed) {
    const auto load = scenes::LoadInBackground("c", engine::LoadMode::Additive);
    load->allowActivation = false;
    game.Step(5);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(engine::FindObject("c"));

    load->allowActivation = true;
    game.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(engine::FindObject("c")->GetScene().Name(), "c");
    EXPECT_EQ(scenes::Active().Name(), "a");
}

TEST_F(Scenes, UnknownSceneOnlyLogs) {
    // The build list has indices 0 to 2, so 3 is the first one past its end.
    scenes::Load(3);
    scenes::Load(-1);
    EXPECT_EQ(scenes::LoadInBackground("nowhere"), nullptr);
    game.Step();
    EXPECT_THAT(game.TakeErrors(), SizeIs(3));
    EXPECT_TRUE(engine::FindObject("a"));
}

TEST_F(Scenes, RestartForgetsStaticsAndHandles) {
    static engine::Static<int> visits([] { return 10; });
    ++*visits;
    const auto before = engine::FindObject("kept child");
    journal.Take();
    game.Restart();
    // One "loaded a", not two: the handlers added before the restart are gone and the start hook
    // has added them again.
    EXPECT_THAT(journal.Take(),
                ElementsAre("a.quit", "a.disable", "a.destroy", "a.create", "a.enable", "loaded a"));
    EXPECT_EQ(*visits, 10);
    // The start hook has made another kept child, but the old handle does not pass over to it.
    EXPECT_FALSE(before);
}

}  // namespace
