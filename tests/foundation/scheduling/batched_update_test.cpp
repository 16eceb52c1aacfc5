/*
 * Checks in which frame repeated handlers and delays run. The fixture writes a letter for each
 * handler that runs and a full stop for each frame, so a whole schedule can be compared as one
 * string. Both schedulers are created by start hooks when the engine starts, and handlers are
 * registered through BatchedUpdateThread handles.
 */
#include "foundation/scheduling/batched_update.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "foundation/scheduling/central_delay.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Scheduler : public testing::Test {
protected:
    BatchedUpdateThread& Start(char letter, int interval) {
        threads.emplace_back([this, letter] { ran += letter; }).StartUpdate(interval);
        return threads.back();
    }

    /// Who ran, with a full stop after each frame.
    std::string Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.Step();
            ran += '.';
        }
        // Empties the record as well, so the next call shows only what ran since this one.
        return std::exchange(ran, {});
    }

    test::TestEngine game{engine::Project{
        .startHooks = {BatchedUpdate::CreateSingletonReference, CentralDelay::CreateSingletonReference},
        .buildList = {{"Only", [] {}}}}};
    // A deque keeps references valid when elements are added at its end, so the handles returned
    // by Start stay usable.
    std::deque<BatchedUpdateThread> threads;
    std::string ran;
};

TEST_F(Scheduler, SpreadsHandlersAndKeepsTrackOfThemAsOthersLeave) {
    Start('X', 0).StopUpdate();
    for (const char letter : {'A', 'B', 'C', 'D'}) Start(letter, 3);
    EXPECT_EQ(Frames(6), "ADB.C..ADB.C..");
    // X holds index 0, so this is B, index 3 is C and the last one is D.
    threads[2].StopUpdate();
    EXPECT_EQ(Frames(3), "AD.C..");
    threads[3].StopUpdate();
    // Destroying a handle must end its updates just as StopUpdate does.
    threads.pop_back();
    EXPECT_EQ(Frames(3), "A...");
    EXPECT_EQ(BatchedUpdate::Instance->NumberOfInstances(), 1);
}

TEST_F(Scheduler, AStartCancelsAStopButASceneUnloadDropsAll) {
    BatchedUpdateThread& thread = Start('A', 1);
    // Stop and start fall between two frames, so the later start has to win, with the interval it
    // brings.
    thread.StopUpdate();
    thread.StartUpdate(1);
    EXPECT_EQ(Frames(2), "A.A.");
    thread.StopUpdate();
    thread.StartUpdate(2);
    EXPECT_EQ(Frames(4), "A..A..");
    engine::scenes::Load(0);
    EXPECT_EQ(Frames(2), "..");
    thread.StartUpdate(1);
    EXPECT_EQ(Frames(1), "A.");
}

TEST_F(Scheduler, ADelayEndsOnceEvenIfItThrowsAndWhatItStartsWaitsAPass) {
    const std::weak_ptr delay = CentralDelay::Instance->SetDelay(
        0.04f, true, [&](float) { ran += 'p'; },
        [&] {
            // Started before the throw, so A must still run, beginning in the frame after the last
            // 'p'.
            Start('A', 1);
            throw std::runtime_error("broken");
        });
    CentralDelay::Instance->SetDelay(0.0f, true, {}, [&] { Start('B', 1); });
    EXPECT_EQ(Frames(4), "p.pB.p.BA.");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("broken")));
    // The weak_ptr owns nothing, so it expires once the scheduler lets go of the delay, even
    // though its end callback threw.
    EXPECT_TRUE(delay.expired());
}

}  // namespace
