/*
 * Checks slow and fast motion, which change the engine's time scale and its physics step together.
 * Transitions are timed in real seconds, so they take equally long whatever scale they set, even
 * when time stands still. Each test starts a transition on a fresh controller, runs the engine and
 * reads the global scale back.
 */
#include "modules/gameplay/time_controller.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

TimeController& AddController() {
    return engine::CreateObject("Time").Add<TimeController>();
}

TEST(TimeController, EndsAtItsHeldFactorAfterRealSeconds) {
    const struct {
        bool fast;
        // A slow factor of 0 or NaN falls back to 0.5, while fast factors are held between 1 and
        // 2, so 5 becomes 2 and 0.5 becomes 1.
        float factor, scale;
    } cases[] = {{false, 0.3f, 0.3f}, {false, 0, 0.5f}, {false, NAN, 0.5f}, {true, 5, 2}, {true, 0.5f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("fast {}, factor {}", c.fast, c.factor));
        test::TestEngine game;
        TimeController& time = AddController();
        int ends = 0;
        (time.*(c.fast ? &TimeController::DoFastMotion : &TimeController::DoSlowMotion))(
            false, 0.0f, c.factor, {}, [&] { ++ends; });
        game.Run(1.9f);
        EXPECT_EQ(ends, 0);
        game.Run(0.3f);
        EXPECT_EQ(ends, 1);
        EXPECT_FLOAT_EQ(engine::time::Scale(), c.scale);
        EXPECT_FLOAT_EQ(engine::time::PhysicsStep(), 0.02f * c.scale);
        EXPECT_FLOAT_EQ(time.GetAbsoluteDeltaTime(), 1.0f / 60.0f);
    }
}

TEST(TimeController, TheDefaultSlowMotionHitsAtOnceAndEasesOff) {
    test::TestEngine game;
    // Leaving out the fourth argument picks a curve that starts at the factor and returns to
    // normal; the empty one passed in the test above holds the factor instead.
    AddController().DoSlowMotion(false, 1.0f, 0.2f);
    game.Step();
    EXPECT_NEAR(engine::time::Scale(), 0.2f, 0.01f);
    game.Run(0.9f);
    EXPECT_GT(engine::time::Scale(), 0.95f);
}

TEST(TimeController, StartsFromTheCurrentPaceOrFromTheOneItFoundAtItsCreation) {
    for (const bool fromCurrent : {true, false}) {
        SCOPED_TRACE(fromCurrent);
        test::TestEngine game;
        TimeController& time = AddController();
        engine::time::SetScale(0.25f);
        engine::time::SetPhysicsStep(0.005f);
        time.DoFastMotion(fromCurrent, 1.0f, 2.0f);
        game.Step();
        EXPECT_NEAR(engine::time::Scale(), fromCurrent ? 0.25f : 1.0f, 0.01f);
        EXPECT_NEAR(engine::time::PhysicsStep(), fromCurrent ? 0.005f : 0.02f, 0.001f);
        game.Run(1.1f);
        EXPECT_FLOAT_EQ(engine::time::Scale(), 2.0f);
        // The target is built on the pace found at creation, 0.02 × 2 = 0.04, even when the
        // transition starts from the current 0.005.
        EXPECT_FLOAT_EQ(engine::time::PhysicsStep(), 0.04f);
    }
}

TEST(TimeController, RestoresStoppedTimeAndDropsTheTransitionItReplaces) {
    test::TestEngine game;
    TimeController& time = AddController();
    // This end action must never run, because the restore below replaces the transition before it
    // is done.
    time.DoSlowMotion(false, 0.5f, 0.2f, {}, [] { ADD_FAILURE(); });
    engine::time::SetScale(0.0f);
    time.RestoreToInitialTimeScale();
    game.Run(1.0f);
    // The restore takes about 2 seconds, so it is halfway from 0 to 1 after one.
    EXPECT_NEAR(time.GetAbsoluteTimeScale(), 0.5f, 0.02f);
    game.Run(1.1f);
    EXPECT_EQ(engine::time::Scale(), 1.0f);
    EXPECT_FALSE(time.IsEnabled());
}

}  // namespace
