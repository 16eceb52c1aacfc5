/*
 * Checks when the engine calls a component's hooks, and when objects and the references to them
 * die. The tests put a Probe on their objects, advance the engine with Step or Run, and compare
 * what the probes wrote into the shared journal. Take empties that journal, so a comparison covers
 * only what happened since the Take before it.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/scene/object_template.h"
#include "engine/scene/probe.h"
#include "support/test_engine.h"

namespace {

using engine::CreateObject;
using engine::Ref;
using test::Probe;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Lifecycle : public testing::Test {
protected:
    // A frame as long as the physics step, so that one Step contains exactly one step hook; a
    // shorter frame could pass without any.
    Lifecycle() { game.Clock().frameTime = 0.02; }

    Probe& Make(std::string name, int order = 0) {
        return Probe::AddTo(CreateObject(std::move(name)), journal, order);
    }

    // Declared before the engine and so destroyed after it: probes keep a plain pointer to the
    // journal and may still write to it while the engine shuts down.
    test::Journal journal;
    test::TestEngine game;
};

TEST_F(Lifecycle, HooksRunStageByStageInExecutionOrder) {
    engine::Build([&] {
        Make("b");
        Make("a", -1);
        // Build holds the hooks back until its function returns. Then order -1 puts a before b
        // within each stage, although b was made first, and neither is enabled until both are
        // created.
        EXPECT_THAT(journal.Take(), IsEmpty());
    });
    EXPECT_THAT(journal.Take(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));
    game.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("a.first", "b.first", "a.step", "b.step", "a.frame", "b.frame",
                                            "a.late", "b.late"));
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButOneOnAnInactiveObjectWaits) {
    Ref<Probe> disabled, hidden;
    engine::Build([&] {
        disabled = Make("disabled");
        disabled->SetEnabled(false);
        hidden = Probe::AddTo(disabled->Owner().AddChild("hidden"), journal);
        hidden->Owner().SetActive(false);
    });
    game.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("disabled.create"));

    hidden->Owner().SetActive(true);
    // The disabled probe adds nothing to the journal here, since it was never enabled. The hidden
    // one is disabled through its parent while its own active flag stays true.
    disabled->Owner().SetActive(false);
    EXPECT_THAT(journal.Take(), ElementsAre("hidden.create", "hidden.enable", "hidden.disable"));
    EXPECT_TRUE(hidden->Owner().IsActiveSelf());
    EXPECT_FALSE(hidden->Owner().IsActive());
}

TEST_F(Lifecycle, FirstFrameComesOnceAndBeforeEveryRepeatedHook) {
    Probe& late = Make("late");
    late.SetEnabled(false);
    Probe& waker = Make("waker");
    // The frame stage has already begun when late wakes, so it misses step and frame, gets its
    // first hook before the late stage, and joins in there.
    waker.plans["frame"] = [&] { late.SetEnabled(true); };
    journal.Take();
    game.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("waker.first", "waker.step", "waker.frame", "late.enable",
                                            "late.first", "waker.late", "late.late"));

    engine::DestroyNow(waker.Owner());
    late.SetEnabled(false);
    late.SetEnabled(true);
    journal.Take();
    game.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("late.step", "late.frame", "late.late"));
}

TEST_F(Lifecycle, SubtreeIsAllDisabledThenAllDestroyedAndOnlyThenGone) {
    const Ref parent = Make("parent");
    const Ref child = Probe::AddTo(parent->Owner().AddChild("child"), journal);
    const Ref transform = child->GetTransform();
    bool parentWasReachable = false;
    // Runs after parent.destroy has been noted, which shows that a reference stays valid until the
    // whole subtree has had its destroy hooks.
    child->plans["destroy"] = [&] { parentWasReachable = bool(parent); };
    game.Step();

    engine::Destroy(parent->Owner());
    EXPECT_TRUE(parent);
    game.Step();
    const auto entries = journal.Take();
    EXPECT_THAT(std::vector(entries.end() - 4, entries.end()),
                ElementsAre("parent.disable", "child.disable", "parent.destroy", "child.destroy"));
    EXPECT_TRUE(parentWasReachable);
    EXPECT_FALSE(parent || child || transform);
    EXPECT_THROW(child->IsEnabled(), std::logic_error);
}

TEST_F(Lifecycle, DelayedDestructionTakesOnlyItsComponent) {
    const Ref probe = Make("a");
    const Ref object = probe->Owner();
    engine::Destroy(probe, 1.0f);
    // At 0.02 s a frame this is 49 frames, one short of the delay; the next Step reaches 1.0 s.
    game.Run(0.98f);
    EXPECT_TRUE(probe);
    game.Step();
    EXPECT_FALSE(probe);
    EXPECT_FALSE(object->Get<Probe>());
}

TEST_F(Lifecycle, DuplicateThatDestroysItselfAtCreationNeverRuns) {
    engine::Build([&] {
        Probe& duplicate = Make("duplicate");
        // Destroy waits, so the create hook finishes, but the object is already doomed and gets no
        // enable, hence no disable either.
        duplicate.plans["create"] = [&] { engine::Destroy(duplicate.Owner()); };
    });
    game.Step(2);
    EXPECT_THAT(journal.Take(), ElementsAre("duplicate.create", "duplicate.destroy"));
}

TEST_F(Lifecycle, AnyHookMayDestroyItsOwnObjectOrItsParentAtOnce) {
    for (const char* hook : {"create", "enable", "first", "step", "frame", "late", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        Ref<Probe> parent, child;
        engine::Build([&] {
            parent = Make("parent");
            child = Probe::AddTo(parent->Owner().AddChild("child"), journal);
            child->plans[hook] = [object = Ref(parent->Owner())] { engine::DestroyNow(object); };
        });
        game.Step();
        // The disable and destroy plans have not fired yet, as nothing has ended the child;
        // destroying it here sets them off. For the other six hooks both objects are already gone.
        if (child) engine::DestroyNow(child->Owner());
        game.Step();
        EXPECT_FALSE(parent || child);
        const auto entries = journal.Take();
        EXPECT_EQ(std::ranges::count(entries, "child.destroy"), 1);
        EXPECT_EQ(std::ranges::count(entries, "parent.destroy"), 1);
    }
    EXPECT_THAT(engine::RootObjects(), IsEmpty());
}

TEST_F(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    Make("faulty").plans["frame"] = [] { Ref<Probe>()->IsEnabled(); };
    Make("sound");
    game.Step();
    EXPECT_THAT(journal.Take(), testing::Contains("sound.frame"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("test::Probe on \"faulty\": used an unset")));
}

TEST_F(Lifecycle, TemplateIsPlacedBeforeItWakesAndCanBeReadWithoutWaking) {
    glm::vec3 placeAtCreation;
    const engine::ObjectTemplate recipe("copy", [&](engine::SceneObject& root) {
        Probe::AddTo(root, journal, 7).plans["create"] = [&] {
            placeAtCreation = root.GetTransform().Position();
        };
    });
    EXPECT_EQ(recipe.Prototype().Get<Probe>()->order, 7);
    EXPECT_FALSE(engine::FindFirst<Probe>(engine::Inactive::Include));
    EXPECT_THAT(journal.Take(), IsEmpty());

    recipe.Instantiate({1, 2, 3}, {}, CreateObject("holder", {10, 0, 0}).GetTransform());
    EXPECT_THAT(journal.Take(), ElementsAre("copy.create", "copy.enable"));
    // The position is read in world space: had {1, 2, 3} been taken relative to the holder at x =
    // 10, x would be 11 here.
    EXPECT_EQ(placeAtCreation, glm::vec3(1, 2, 3));
}

TEST_F(Lifecycle, PrototypeGoesWithTheLastCopyOfItsTemplate) {
    std::optional<engine::ObjectTemplate> recipe(
        std::in_place, "copy", [&](engine::SceneObject& root) { Probe::AddTo(root, journal); });
    std::optional<engine::ObjectTemplate> copy = recipe;
    const Ref<Probe> prototype = recipe->Prototype().Get<Probe>();
    recipe.reset();
    game.Step();
    ASSERT_TRUE(prototype) << "a copy of the template is still there";
    EXPECT_EQ(copy->Prototype().Get<Probe>(), prototype);

    copy.reset();
    EXPECT_TRUE(prototype) << "it goes at the end of the frame";
    game.Step();
    EXPECT_FALSE(prototype);
    EXPECT_THAT(journal.Take(), IsEmpty()) << "a prototype is never woken, not even to be destroyed";
}

}  // namespace
