/*
 * Sends raw input events to the engine and checks in which frame the game sees them. Events that
 * arrive together may be spread over several frames, so that a press, its release and a following
 * loss of focus or quit are each noticed.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/scene/probe.h"
#include "support/test_engine.h"

namespace {

namespace input = engine::input;
using Type = engine::InputEvent::Type;

TEST(Input, ClickWithinOneFrameIsSeenWhereItHappenedInEveryPhysicsStep) {
    test::Journal journal;
    test::TestEngine game;
    // With the default step of 0.02 s, a frame of 0.06 s holds three physics steps, and the press
    // must be visible in all three.
    game.Clock().frameTime = 0.06;
    int stepsThatSawThePress = 0;
    test::Probe::AddTo(engine::CreateObject("a"), journal).plans["step"] = [&] {
        stepsThatSawThePress += input::PointerWentDown();
    };
    game.Input().Press({10, 20});
    game.Input().MoveTo({30, 20});
    game.Input().Release();

    // The press, move and release are all waiting by now. The first frame stops at the press,
    // still at (10, 20); the second delivers the move of 20 and the release together; the third
    // has no touch left.
    game.Step();
    EXPECT_EQ(stepsThatSawThePress, 3);
    EXPECT_EQ(input::PrimaryTouch()->phase, engine::TouchPhase::Began);
    EXPECT_EQ(input::PointerPosition(), glm::vec2(10, 20));
    game.Step();
    EXPECT_EQ(input::PrimaryTouch()->phase, engine::TouchPhase::Ended);
    EXPECT_EQ(input::PrimaryTouch()->delta, glm::vec2(20, 0));
    game.Step();
    EXPECT_FALSE(input::PrimaryTouch());
}

TEST(Input, FocusLossAndQuitReleaseThePointerFirst) {
    for (const Type type : {Type::FocusLost, Type::Quit}) {
        test::Journal journal;
        test::TestEngine game;
        test::Probe::AddTo(engine::CreateObject("a"), journal);
        game.Press({5, 5});
        // The pointer is still down here, so its release takes up the first frame and the blur or
        // quit waits for the second. Otherwise the game could lose focus or end without seeing the
        // release.
        game.Input().Send({type});
        game.Step();
        EXPECT_TRUE(input::PointerWentUp());
        EXPECT_FALSE(game.Get().HasQuit());
        EXPECT_EQ(std::ranges::count(journal.Take(), "a.blur"), 0);
        game.Step();
        EXPECT_EQ(game.Get().HasQuit(), type == Type::Quit);
        EXPECT_EQ(std::ranges::count(journal.Take(), "a.blur"), type == Type::FocusLost);
    }
}

TEST(Input, KeysReachTheGameOnlyWhenAskedFor) {
    for (const bool devKeys : {false, true}) {
        test::TestEngine game(engine::EngineSettings{.devKeys = devKeys});
        game.Input().Send({.type = Type::KeyDown, .key = engine::Key::J});
        game.Step();
        EXPECT_EQ(input::KeyWentDown(engine::Key::J), devKeys);
    }
}

}  // namespace
