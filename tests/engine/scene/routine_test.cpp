/*
 * Checks how coroutines wait, end and fail, whether started on a component or free of one. Count
 * adds one to a shared counter at each step, so the tests can read off how often it was resumed,
 * and the counter's use count tells whether its frame is gone. FailWhenOpened and TryTwice cover
 * nested routines, with the same counter serving as their gate.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using engine::Routine;
using testing::ElementsAre;
using testing::HasSubstr;

template <class Awaited>
concept CanBeAwaited = requires(Routine::Promise promise) {
    promise.await_transform(std::declval<Awaited>());
};

// g++ 12 would destroy these temporaries' arguments twice.
static_assert(CanBeAwaited<engine::Until&> && !CanBeAwaited<engine::Until>);
static_assert(CanBeAwaited<Routine&> && !CanBeAwaited<Routine>);
static_assert(CanBeAwaited<engine::RoutineHandle&> && !CanBeAwaited<engine::RoutineHandle>);
// A Wait may be a temporary because its destructor does nothing, so running it twice is harmless.
static_assert(CanBeAwaited<engine::Wait> && std::is_trivially_destructible_v<engine::Wait>);

/// Counts its steps; holding `steps` shows whether the coroutine's frame still exists.
Routine Count(std::shared_ptr<int> steps, engine::Wait wait, std::function<void()> atEachStep = {}) {
    while (true) {
        ++*steps;
        if (atEachStep) atEachStep();
        co_await wait;
    }
}

class Routines : public testing::Test {
protected:
    test::TestEngine game{engine::Project{.buildList = {{"empty", [] {}}}}};
    engine::Ref<engine::Component> owner = engine::CreateObject("owner").Add<engine::Component>();
    std::shared_ptr<int> steps = std::make_shared<int>();
};

TEST_F(Routines, EachWaitFollowsItsOwnClock) {
    // Two real seconds become one game second. NextFrame then counts 2 * 60 frames, the physics
    // step 1 / 0.02, Seconds 1 / 0.25, and RealSeconds, which ignores the scale, 2 / 0.25.
    engine::time::SetScale(0.5f);
    const struct {
        engine::Wait wait;
        int stepsInTwoSeconds;
    } cases[] = {{engine::NextFrame(), 120},
                 {engine::EndOfFrame(), 120},
                 {engine::NextPhysicsStep(), 50},
                 {engine::Seconds(0.25f), 4},
                 {engine::RealSeconds(0.25f), 8}};
    for (const auto& c : cases) {
        *steps = 0;
        const engine::RoutineHandle handle = owner->StartRoutine(Count(steps, c.wait));
        // StartRoutine runs the coroutine up to its first wait, which is why one step is
        // subtracted below.
        EXPECT_EQ(*steps, 1);
        game.Run(2.0f);
        EXPECT_EQ(*steps - 1, c.stepsInTwoSeconds);
        handle.Stop();
    }
}

TEST_F(Routines, EndWithDeactivationOrDestructionButNotWithDisabling) {
    owner->StartRoutine(Count(steps, engine::NextFrame()));
    owner->SetEnabled(false);
    game.Step();
    EXPECT_EQ(*steps, 2);

    owner->Owner().SetActive(false);
    EXPECT_FALSE(owner->StartRoutine(Count(steps, engine::NextFrame())).IsRunning());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("inactive")));
    owner->Owner().SetActive(true);
    game.Step();
    // Still 2: the rejected routine did not take even its first step, and the earlier one does not
    // resume with its object.
    EXPECT_EQ(*steps, 2);

    owner->StartRoutine(Count(steps, engine::NextFrame()));
    engine::DestroyNow(owner);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(Routines, MayStopThemselvesOrDestroyTheirOwner) {
    const std::function<void()> endings[] = {[&] { owner->StopAllRoutines(); },
                                             [&] { engine::DestroyNow(owner->Owner()); }};
    for (const auto& end : endings) {
        // Step 1 runs inside StartRoutine and step 3 inside a frame, so the ending is tried from
        // both places.
        for (const int lastStep : {1, 3}) {
            *steps = 0;
            owner = engine::CreateObject("owner").Add<engine::Component>();
            owner->StartRoutine(Count(steps, engine::NextFrame(), [&] {
                if (*steps == lastStep) end();
            }));
            game.Step(5);
            EXPECT_EQ(*steps, lastStep);
            EXPECT_EQ(steps.use_count(), 1);
        }
    }
}

Routine FailWhenOpened(std::shared_ptr<int> gate) {
    engine::Until opened([gate] { return *gate > 0; });
    co_await opened;
    throw std::runtime_error("jammed");
}

Routine TryTwice(std::shared_ptr<int> gate) {
    try {
        Routine first = FailWhenOpened(gate);
        co_await first;
    } catch (const std::runtime_error&) {
        ++*gate;
    }
    Routine second = FailWhenOpened(gate);
    co_await second;
    ++*gate;
}

TEST_F(Routines, NestedRoutineHandsItsFailureToItsCaller) {
    const engine::RoutineHandle handle = owner->StartRoutine(TryTwice(steps));
    game.Step(3);
    EXPECT_TRUE(handle.IsRunning());
    *steps = 1;
    // The gate at 1 lets the first routine fail; the catch raises it to 2, and the second passes
    // in the same frame and fails outside the try. The last increment is not reached, or the
    // counter would be 3.
    game.Step();
    EXPECT_EQ(*steps, 2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("jammed")));
}

TEST_F(Routines, OnlyAFreeRoutineSurvivesASceneChange) {
    const auto owned = owner->StartRoutine(Count(steps, engine::RealSeconds(1.0f)));
    const auto free = engine::StartFreeRoutine(Count(steps, engine::RealSeconds(1.0f)));
    engine::scenes::Load(0);
    game.Run(1.0f);
    EXPECT_FALSE(owned.IsRunning());
    EXPECT_TRUE(free.IsRunning());
    // One first step each, then one more from the free routine after a second; the owned one ended
    // with its scene before that.
    EXPECT_EQ(*steps, 3);
}

}  // namespace
