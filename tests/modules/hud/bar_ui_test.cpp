/*
 * Checks a bar whose fill glides towards a loaded value while its label shows that value as text.
 * The fill moves at one full bar per second, whatever the size of the change, and the tests work
 * out the expected positions from that. Instant loads, hiding and a change of target all cut a
 * glide short and must leave fill and label in agreement.
 */
#include "modules/hud/bar_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "support/test_engine.h"

namespace {

struct Bar : testing::Test {
    Bar() {
        bar.barImage = image;
        bar.barText = label;
        bar.rootObject = root;
        bar.textStyle = BarTextStyle::RATIO;
        game.Step();
    }

    test::TestEngine game;
    engine::SceneObject& root = engine::CreateObject("Bar");
    engine::Image& image = root.Add<engine::Image>();
    engine::Label& label = root.AddChild("Text").Add<engine::Label>();
    BarUI& bar = root.Add<BarUI>();
};

TEST_F(Bar, GlidesAtAFixedSpeedAndTurnsRoundFromWhereItIs) {
    bar.LoadValue(200, 200);
    game.Run(0.5f);
    EXPECT_NEAR(image.fillAmount, 0.5f, 0.001f);
    // The text is refreshed less often than the fill, so it may trail the exact 100; the tolerance
    // accepts 79.5 to 100.5.
    EXPECT_NEAR(std::stof(label.text), 90.0f, 10.5f);

    bar.LoadValue(20, 200);
    // The change is measured from the previous target, 20 - 200, not from the 100 on show.
    EXPECT_EQ(bar.LastChange(), -180.0f);
    game.Run(0.2f);
    EXPECT_NEAR(image.fillAmount, 0.3f, 0.001f);
    game.Run(0.25f);
    // At 0.3 - 0.25 the fill would pass the target of 0.1, so it has to stop exactly there.
    EXPECT_EQ(image.fillAmount, 0.1f);
    EXPECT_EQ(label.text, "20/200");
}

TEST_F(Bar, AnInstantLoadEndsTheGlideButNotItsPromisedAction) {
    int done = 0;
    bar.LoadValue(50, 100, /*instant=*/false, true, [&] { ++done; });
    game.Run(0.1f);
    bar.LoadValue(80, 100, /*instant=*/true);
    game.Run(0.4f);
    EXPECT_EQ(image.fillAmount, 0.8f);
    // The action keeps its own time: the glide to 0.5 would have taken half a second, so it is due
    // just after these 0.1 + 0.4 seconds even though the instant load has long ended the movement.
    EXPECT_EQ(done, 0);
    game.Step();
    EXPECT_EQ(done, 1);
}

TEST_F(Bar, WritesTheValueInEachStyle) {
    const struct {
        BarTextStyle style;
        float value;
        bool rounding;
        const char* text;
    } cases[] = {
        {BarTextStyle::NUMBER, 12.5f, false, "12.5"},        {BarTextStyle::NUMBER, 12.5f, true, "12"},
        {BarTextStyle::RATIO, 34.6f, true, "35/1500"},       {BarTextStyle::RATIO, 34.6f, false, "34.6/1500"},
        {BarTextStyle::PERCENTAGE, 1200.4f, false, "1200%"}, {BarTextStyle::NONE, 7.0f, true, "1200%"},
    };
    for (const auto& c : cases) {
        bar.textStyle = c.style;
        bar.LoadValue(c.value, 1500, /*instant=*/true, c.rounding);
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.Owner().IsActive(), c.style != BarTextStyle::NONE);
        EXPECT_EQ(image.fillAmount, c.value / 1500);
    }

    bar.textStyle = BarTextStyle{9};
    EXPECT_THROW(bar.UpdateTextAndBar(1, 2, true), std::logic_error);
    bar.textStyle = BarTextStyle::NONE;
}

TEST_F(Bar, AMaximumOfZeroIsAnEmptyBar) {
    bar.SetActive(false);
    EXPECT_EQ(image.fillAmount, 0.0f);

    bar.SetActive(true);
    bar.LoadValue(5, 0);
    EXPECT_EQ(image.fillAmount, 0.0f);
    EXPECT_EQ(label.text, "5/0");
}

TEST_F(Bar, HiddenInMidGlideItComesBackAtItsTargetOrReset) {
    bar.LoadValue(90, 100);
    game.Run(0.1f);
    root.SetActive(false);
    root.SetActive(true);
    // No step is run in between: hiding the bar is enough to settle it at its target.
    EXPECT_EQ(image.fillAmount, 0.9f);

    bar.SetActive(false, /*resetToZero=*/true);
    EXPECT_FALSE(root.IsActive());
    EXPECT_EQ(label.text, "0/100");
}

}  // namespace
