#include "foundation/overlays/fps_reporter.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "foundation/values/build_spec_manager.h"
#include "support/test_engine.h"

namespace {

template <class Reporter>
engine::Ref<engine::Label> Place() {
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
    game.Clock().frameTime = 0.05;
    game.Step();
    game.Clock().frameTime = 1.0 / 60;
    game.Run(0.9f);
    engine::time::SetScale(0);
    game.Run(2);
    for (const auto& label : {tools, framework}) EXPECT_EQ(label->text, "FPS: 60\nMin: 20");

    engine::time::SetScale(1);
    game.Run(0.3f);
    EXPECT_EQ(tools->text, "FPS: 60\nMin: 60");
}

TEST(FPSReporter, TheFrameworksLeavesAProductionBuild) {
    test::TestEngine game;
    engine::CreateObject("Flavour").Add<BuildSpecManager>();
    const auto label = Place<TROV::FPSReporter>();
    game.Step();
    EXPECT_FALSE(label);
}

}  // namespace
