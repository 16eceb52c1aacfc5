/*
 * Checks how one frame's time is split between the real, unscaled and scaled clocks and the
 * physics steps, which step lengths are accepted, and that the process age starts before the
 * program's statics.
 */
#include "engine/core/time.h"

#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/scene/probe.h"
#include "support/test_engine.h"

namespace {

/// Taken while the program's statics are made, which is a moment after the process starts.
const auto kStaticsMade = std::chrono::steady_clock::now();

TEST(Time, StallCountsInFullOnlyOnTheRealClock) {
    test::Journal journal;
    test::TestEngine game;
    float stepDelta = 0.0f;
    test::Probe::AddTo(engine::CreateObject("a"), journal).plans["step"] = [&] {
        stepDelta = engine::time::Delta();
    };
    engine::time::SetPhysicsStep(0.01f);
    engine::time::SetScale(2.0f);
    // The 30 second stall counts as 0.1 s on the unscaled clock. Scaled by 2 that is 0.2 s of game
    // time, or 20 physics steps of 0.01 s.
    game.Clock().frameTime = 30.0;
    game.Step();

    EXPECT_EQ(engine::time::RealNow(), 30.0f);
    EXPECT_FLOAT_EQ(engine::time::UnscaledNow(), 0.1f);
    EXPECT_FLOAT_EQ(engine::time::Now(), 0.2f);
    EXPECT_EQ(std::ranges::count(journal.Take(), "a.step"), 20);
    EXPECT_EQ(stepDelta, 0.01f);
}

TEST(Time, APhysicsStepThatIsNotPositiveAndFiniteIsRefused) {
    const struct {
        float given;
        float step;
        bool refused;
    } cases[] = {
        {0.03f, 0.03f, false}, {1e-6f, 1e-4f, false},        {0.0f, 0.02f, true},
        {-0.01f, 0.02f, true}, {std::nanf(""), 0.02f, true}, {INFINITY, 0.02f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // A fresh engine for each case, so that a refused value is seen to leave the default of
        // 0.02. A tiny but positive step is raised to 0.0001 without an error.
        test::TestEngine game;
        engine::time::SetPhysicsStep(c.given);
        EXPECT_EQ(engine::time::PhysicsStep(), c.step);
        EXPECT_EQ(game.TakeErrors().size(), c.refused ? 1u : 0u);
    }
}

TEST(Time, ProcessAgeCountsFromJustBeforeTheStatics) {
    // Read before the process age, so the time between the two calls can only add to the
    // difference and not push it below zero.
    const std::chrono::duration<double> sinceStatics = std::chrono::steady_clock::now() - kStaticsMade;
    const double before = engine::ProcessAge().count() - sinceStatics.count();
    // Loading the program and its libraries takes a moment; the kernel rounds the start down to 10 ms.
    EXPECT_GE(before, 0.0);
    EXPECT_LT(before, 1.0);
}

}  // namespace
