/*
 * Checks the text of two frame-rate readouts by setting the length of the engine's frames. Each
 * reporter sits on an object with a label and writes the current and the lowest rate into it, so
 * the tests read the label. Game time can be paused through the time scale while frames go on.
 */
#include "foundation/overlays/fps_reporter.h"

#include <string>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "foundation/values/build_spec_manager.h"
#include "support/test_engine.h"

namespace {

template <class Reporter>
engine::Ref<engine::Label> Place() {
    // The reporter is added after the label it writes to. The returned reference turns false once
    // the label is destroyed, which the last test relies on.
    engine::SceneObject& object = engine::CreateObject("Readout");
    auto& label = object.Add<engine::Label>();
    object.Add<Reporter>();
    return label;
}

TEST(FPSReporter, HoldsTheLowestForASecondAndBothThroughAPause) {
    test::TestEngine game;
    const auto tools = Place<FPSReporter>();
    const auto framework = Place<TROV::FPSReporter>();
    game.Run(0.5f);
    EXPECT_EQ(tools->text, "FPS: 60\nMin: 60");
    EXPECT_EQ(framework->text, "FPS: 60\nMin: 0");

    game.Run(1);
    // A single frame of 0.05 s is a rate of 20, the low that both must hold.
    game.Clock().frameTime = 0.05;
    game.Step();
    game.Clock().frameTime = 1.0 / 60;
    game.Run(0.9f);
    engine::time::SetScale(0);
    // The pause lasts longer than the second for which a low is held, so the hold must not run on
    // during it.
    game.Run(2);
    for (const auto& label : {tools, framework}) EXPECT_EQ(label->text, "FPS: 60\nMin: 20");

    engine::time::SetScale(1);
    // 0.9 s before the pause and 0.3 s after it exceed one second, and the low of 20 lapses.
    game.Run(0.3f);
    EXPECT_EQ(tools->text, "FPS: 60\nMin: 60");
}

TEST(FPSReporter, RefreshesTheShownRateAtMostTenTimesASecond) {
    test::TestEngine game;
    const auto label = Place<TROV::FPSReporter>();
    game.Run(1.5f);
    const auto shownRate = [&] { return label->text.substr(0, label->text.find('\n')); };

    // Every frame has a rate of its own, so each refresh shows a new one.
    std::string shown = shownRate();
    double now = 0;
    double lastRefresh = 0;
    int refreshes = 0;
    for (int rate = 31; rate <= 60; ++rate) {
        game.Clock().frameTime = 1.0 / rate;
        game.Step();
        now += 1.0 / rate;
        if (shownRate() == shown) continue;
        shown = shownRate();
        EXPECT_EQ(shown, "FPS: " + std::to_string(rate));
        // The first change is not measured, because the time since the refresh before it is
        // unknown.
        if (refreshes++ > 0) {
            EXPECT_GT(now - lastRefresh, 0.1 - 1e-6) << shown;
        }
        lastRefresh = now;
    }
    // The 30 frames last about 0.68 s together, room for about six refreshes. The lower bound
    // catches a readout that hardly refreshes.
    EXPECT_GE(refreshes, 5);
}

TEST(FPSReporter, TheFrameworksLeavesAProductionBuild) {
    test::TestEngine game;
    engine::CreateObject("Flavour").Add<BuildSpecManager>();
    const auto label = Place<TROV::FPSReporter>();
    game.Step();
    EXPECT_FALSE(label);
}

}  // namespace
