/*
 * Checks three small widgets: a toast that types out its text and then hides, a blinking scale,
 * and a child that undoes the scale of its canvas. Each runs in its own engine for a set time, and
 * the result is compared with a value worked out from the widget's speed or size.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "modules/hud/scalers.h"
#include "modules/hud/toast_ui.h"
#include "support/test_engine.h"

namespace {

TEST(ToastUI, TypesWholeCharactersAndHidesAfterItsDelay) {
    test::TestEngine game;
    ToastUI::Load("nobody sees this");
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("No toast UI created"));

    auto& line = engine::CreateObject("Line").Add<engine::Label>();
    engine::CreateObject("Toast").Add<ToastUI>([&](ToastUI& toast) {
        toast.toastText = line;
        toast.characterPerSecond = 10.0f;
        toast.defaultColor = engine::colors::kRed;
    });
    ToastUI::Load("车轮不够了");
    game.Run(0.15f);
    // The untyped rest stays in the label as transparent text, so its length does not change while
    // typing. These characters take several bytes each in UTF-8, so a cut by bytes would split
    // them.
    EXPECT_EQ(line.text, "车轮<color=#00000000>不够了</color>");
    EXPECT_EQ(line.color, engine::colors::kRed);

    game.Run(3.25f);
    EXPECT_EQ(line.text, "车轮不够了<color=#00000000></color>");
    EXPECT_TRUE(line.Owner().IsActive());
    game.Run(0.2f);
    // Typing five characters at ten per second takes about half a second, and the delay adds
    // roughly three, which puts the hiding between 3.4 and 3.6 seconds.
    EXPECT_FALSE(line.Owner().IsActive());
}

TEST(Blink, SwingsBetweenItsScales) {
    const struct {
        float endScale, after, scale;
    } cases[] = {{1.2f, 0.2f, 1.2f}, {1.2f, 0.3f, 1.1f}, {0.8f, 0.1f, 0.9f}, {1.0f, 0.3f, 1.0f}};
    for (const auto& c : cases) {
        test::TestEngine game;
        auto& blink = engine::CreateObject("Blinker").Add<Blink>();
        blink.endScale = c.endScale;
        game.Run(c.after);
        EXPECT_NEAR(blink.GetTransform().LocalScale().y, c.scale, 0.001f)
            << c.endScale << " after " << c.after;
    }
}

TEST(CanvasChildUnscaler, CancelsTheScaleOfItsCanvas) {
    test::TestEngine game;
    engine::SceneObject& canvas = engine::CreateObject("Canvas");
    canvas.Add<engine::CanvasScaler>().referenceResolution = {2160, 3840};
    canvas.Add<engine::Canvas>();
    engine::SceneObject& child = canvas.AddChild("Child");
    child.Add<CanvasChildUnscaler>();
    game.Step(2);
    // A scale of 2 on the child cancels a canvas drawn at half its reference size.
    EXPECT_EQ(child.GetTransform().LocalScale(), glm::vec3(2.0f));
}

}  // namespace
