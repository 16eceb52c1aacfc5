/*
 * Checks short texts that float up from a canvas and fade. Requests are queued and go out a
 * quarter second apart; for each, the controller builds a label from the template, which then
 * follows its curves and removes itself. The fixture builds that template in code, and a small
 * subclass of the controller records each label it creates.
 */
#include "modules/hud/flying_text.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modules/lifecycle/game_manager.h"
#include "support/test_engine.h"

namespace {

using Project::UI::FlyingTextBehaviour;

class Controller : public Project::UI::FlyingTextController {
public:
    engine::Refs<FlyingTextBehaviour> labels;

private:
    // The creation hook is the way to reach the labels from outside. The references do not keep
    // them alive, so tests can see a label go.
    void OnFlyingTextCreated(FlyingTextBehaviour& label) override { labels.push_back(label); }
};

struct FlyingText : testing::Test {
    FlyingText() {
        engine::CreateObject("Manager").Add<Shared::GameManager>()._enforceVisitOnSplashScreen = false;
        controller = engine::CreateObject("Texts").Add<Controller>();
        controller->SetWorldCanvas(engine::CreateObject("Canvas", {5, 0, 0}).GetTransform());
        controller->_templateForText = engine::ObjectTemplate("Text", [this](engine::SceneObject& root) {
            auto& label = root.Add<FlyingTextBehaviour>();
            label._textReference = root.Add<engine::Label>();
            label._iconReference = root.AddChild("Icon").Add<engine::Image>();
            // Read when a label is built and not when the template is made, so a test can still
            // change the duration before its first request.
            label._durationForAnimation = duration;
            label._initialOffset = {0, 1, 0};
            label._animatedPosition = {0, 2, 0};
            label._translationCurve = engine::Curve::Linear();
            label._transparencyCurve = engine::Curve::Linear(1.0f, 0.0f);
        });
    }

    test::TestEngine game;
    engine::Ref<Controller> controller;
    float duration = 1.0f;
};

TEST_F(FlyingText, TextsGoOutInOrderAnIntervalApart) {
    std::string texts;
    std::vector<float> times;
    for (const char* text : {"a", "b", "c"}) {
        controller->ShowFlyingText(text, [&](FlyingTextBehaviour& label) {
            texts += label._textReference->text;
            times.push_back(engine::time::Now());
        });
    }
    game.Run(0.6f);
    EXPECT_EQ(texts, "abc");
    // The first text goes out within the first frames and the others follow at steps of 0.25
    // seconds; 0.04 leaves room for about two frames.
    EXPECT_THAT(times, testing::Pointwise(testing::FloatNear(0.04f), {0.02f, 0.27f, 0.52f}));
}

TEST_F(FlyingText, ALabelFollowsItsCurvesAndRemovesItself) {
    controller->ShowFlyingText(
        "+5", [](FlyingTextBehaviour& label) { label.OverrideIntialColor(engine::colors::kRed); });
    game.Run(0.53f);
    const engine::Ref<FlyingTextBehaviour> label = controller->labels.at(0);
    // Halfway through, the canvas position (5, 0, 0) plus the initial offset of 1 plus half of the
    // animated 2 gives a height of 2.
    EXPECT_LT(glm::distance(label->GetTransform().Position(), {5, 2, 0}), 0.05f);
    EXPECT_NEAR(label->GetTransform().LocalScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(label->_textReference->color.g, 0.0f, 0.01f);
    EXPECT_NEAR(label->_iconReference->color.a, 0.5f, 0.05f);

    game.Run(0.55f);
    EXPECT_FALSE(label);
}

TEST_F(FlyingText, ALabelOfNoDurationEndsOnItsFirstFrame) {
    duration = 0.0f;
    controller->ShowFlyingText("+5");
    game.Step(2);
    // A label that was never created would make at(0) throw, so this shows that it existed and is
    // already gone, with no division by its zero duration getting in the way.
    EXPECT_FALSE(controller->labels.at(0));
}

}  // namespace
