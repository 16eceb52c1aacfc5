#include "engine/core/time.h"

#include <gtest/gtest.h>

#include "engine/scene/probe.h"
#include "support/test_engine.h"

namespace {

TEST(Time, StallCountsInFullOnlyOnTheRealClock) {
    test::Journal journal;
    test::TestEngine game;
    float stepDelta = 0.0f;
    test::Probe::AddTo(engine::CreateObject("a"), journal).plans["step"] = [&] {
        stepDelta = engine::time::Delta();
    };
    engine::time::SetPhysicsStep(0.01f);
    engine::time::SetScale(2.0f);
    game.Clock().frameTime = 30.0;
    game.Step();

    EXPECT_EQ(engine::time::RealNow(), 30.0f);
    EXPECT_FLOAT_EQ(engine::time::UnscaledNow(), 0.1f);
    EXPECT_FLOAT_EQ(engine::time::Now(), 0.2f);
    EXPECT_EQ(std::ranges::count(journal.Take(), "a.step"), 20);
    EXPECT_EQ(stepDelta, 0.01f);
}

}  // namespace
