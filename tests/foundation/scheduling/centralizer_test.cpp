/*
 * Checks delayed and repeated actions, and the timers that measure waiting time. The fixture
 * collects a letter for each action that runs, and its owner component shows how actions depend on
 * the object they belong to. Actions without an owner outlive a scene change. QTimer follows game
 * time, whereas TimedItem keeps a calendar moment in the preferences and so goes on counting while
 * the game is closed.
 */
#include "foundation/scheduling/centralizer.h"

#include <cmath>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "foundation/extensions/component_extensions.h"
#include "foundation/scheduling/timed_item.h"
#include "foundation/scheduling/timers.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TROV::Centralizer;

class DelayedWork : public testing::Test {
protected:
    std::function<void()> Note(char letter) {
        return [this, letter] { ran += letter; };
    }

    // Declared ahead of the engine so that it is destroyed after it, because pending actions hold
    // a pointer to the fixture.
    std::string ran;
    test::TestEngine game{engine::Project{.buildList = {{"Only", [] {}}}}};
    engine::Component& owner = engine::CreateObject("Owner").Add<engine::Component>();
};

TEST_F(DelayedWork, RunsInOrderPastAFailureAndLeavesNewEntriesToTheNextPass) {
    // The inner action is added in the middle of a pass. Even with no delay it must wait for a
    // later pass, or an action that adds itself again would keep the pass from ending.
    Centralizer::Add_DelayedAct([&] { Centralizer::Add_DelayedAct(Note('c'), 0.0f); }, 0.0f);
    Centralizer::Add_DelayedAct(Note('a'), 0.0f);
    Centralizer::Add_DelayedAct([] { throw std::runtime_error("broken"); }, 0.0f);
    Centralizer::Add_DelayedAct(Note('b'), 0.0f);
    game.Step();
    EXPECT_EQ(ran, "ab");
    game.Step(2);
    EXPECT_EQ(ran, "abc");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(DelayedWork, GoesWithItsOwnerAtASceneChangeUnlessItHasNone) {
    BehaviourExtender::Add_DelayedAct(owner, Note('o'), 0.1f);
    Centralizer::Add_Update(owner, Note('r'), 0.0f, 0.1f);
    Centralizer::Add_DelayedAct(Note('f'), 0.1f);
    // The load destroys the owner, so the reference must not be used from here on.
    engine::scenes::Load(0);
    game.Run(0.2f);
    EXPECT_EQ(ran, "f");
}

TEST_F(DelayedWork, DiffersInClockAndInSurvivingDeactivation) {
    BehaviourExtender::Add_DelayedAct(owner, Note('g'), 0.1f);
    Centralizer::Add_DelayedMonoAct(owner, Note('r'), 0.1f, /*useRealTime=*/true);
    BasicExtensions::DelayedCall(owner, 0.1f, Note('c'));
    // With the owner inactive and game time stopped, only the real-time action can run. Once time
    // moves again, 'g' still comes although its owner is inactive, while the call made through
    // DelayedCall is lost.
    owner.Owner().SetActive(false);
    engine::time::SetScale(0.0f);
    game.Run(0.2f);
    EXPECT_EQ(ran, "r");
    engine::time::SetScale(1.0f);
    game.Run(0.2f);
    EXPECT_EQ(ran, "rg");
}

TEST_F(DelayedWork, RepeatsAtItsGapWhileItsOwnerIsEnabled) {
    // The first run is due after 0.5 s and the next 2 s later. At 0.4 s nothing has run, and at
    // 2.4 s there has been one run.
    Centralizer::Add_Update(owner, Note('r'), 2.0f, 0.5f);
    game.Run(0.4f);
    EXPECT_EQ(ran, "");
    game.Run(2.0f);
    EXPECT_EQ(ran, "r");
    owner.SetEnabled(false);
    game.Run(5.0f);
    owner.SetEnabled(true);
    game.Step(3);
    // The runs missed during the 5 s are not made up for: only one follows.
    EXPECT_EQ(ran, "rr");
}

TEST_F(DelayedWork, ARepeatedActionMayAddAndRemoveOthers) {
    int inner = -1;
    const int outer = Centralizer::Add_Update(owner, [&] {
        // On the first run no inner action exists yet, which -1 stands for.
        if (inner >= 0) {
            EXPECT_TRUE(Centralizer::Remove_Update(inner));
        }
        inner = Centralizer::Add_Update(owner, Note('i'));
    });
    EXPECT_NE(inner, outer);
    game.Step();
    ran.clear();
    // From now on each inner action is removed ahead of its turn, so it only runs on being added.
    game.Step(2);
    EXPECT_EQ(ran, "ii");
    EXPECT_TRUE(Centralizer::Remove_Update(outer));
    EXPECT_FALSE(Centralizer::Remove_Update(outer));
}

TEST(Timers, CountGameTimeAndCalendarTimeAcrossARestart) {
    test::TestEngine game;
    // A start 1000 s in the past makes the timer run out at once.
    QTimer cooldown(2.5f, -1000.0f);
    EXPECT_TRUE(cooldown.IsTimeOut());
    cooldown.Reset();
    // The 2.5 s left are given as 2 whole seconds, not rounded up.
    EXPECT_EQ(cooldown.CountDownTime(), 2);

    EXPECT_EQ(TimedItem("gift", 185.0f).ClaimAndReset(), 1.0f);
    game.Restart([&] { game.Clock().calendar += std::chrono::minutes(1); });
    TimedItem gift("gift", 185.0f);
    // One minute passed on the calendar during the restart, so 185 - 60 = 125 s are left. Sending
    // the start back by 126 s goes just past the end.
    EXPECT_EQ(gift.TimeRemaining_String(), "2:05");
    gift.SendBackStartTimeBy(126.0f);
    EXPECT_TRUE(gift.IsReadyToClaim());
}

TEST(Timers, ADamagedSavedMomentGivesNumbersThatCanBeShown) {
    test::TestEngine game;
    const struct {
        const char* saved;
        bool ready;
    } cases[] = {{"-9223372036854775808", true}, {"9223372036854775807", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        engine::Prefs().SetString("gift", c.saved);
        TimedItem gift("gift", 185.0f);
        EXPECT_EQ(gift.IsReadyToClaim(), c.ready);
        EXPECT_TRUE(std::isfinite(gift.ProgressMade()));
        EXPECT_EQ(gift.ProgressMade() > 1.0f, c.ready);
        gift.SendBackStartTimeBy(126.0f);
        gift.SendBackStartTimeBy(-126.0f);
        EXPECT_EQ(gift.IsReadyToClaim(), c.ready);
        EXPECT_EQ(gift.ClaimAndReset(), c.ready ? 1.0f : 0.0f);
        // Claiming starts the full 185 s anew, even when the item was not ready and the claim gave
        // 0.
        EXPECT_EQ(gift.TimeRemaining_String(), "3:05");
    }
}

}  // namespace
