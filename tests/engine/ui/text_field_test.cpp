/*
 * Types into a text field and reads back what its label shows. Typing counts only between a press
 * on the field and Enter or a press elsewhere.
 */
#include "engine/ui/text_field.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/widget_presses.h"

namespace {

TEST(TextField, TakesTypingFromAPressOnItUntilEnterOrAPressElsewhere) {
    test::TestEngine game;
    engine::SceneObject& box = engine::CreateObject("Screen").Add<engine::Canvas>().Owner().AddChild("Box");
    box.Add<engine::Image>().GetWidget().SetSize({400, 100});
    auto& field = box.Add<engine::TextField>();
    field.label = box.AddChild("Text").Add<engine::Label>();
    const auto type = [&](const char* text) {
        game.Input().Type(text);
        game.Step();
        return field.label->text;
    };

    EXPECT_EQ(type("early"), "");
    test::Click(game, box);
    // The first backspace finds nothing to delete; the last removes a whole character of several
    // bytes. The bar is the caret, shown while editing.
    EXPECT_EQ(type("\ba车轮\b"), "a车|");
    EXPECT_EQ(type("1\nlate"), "a车1");

    test::Click(game, box);
    game.Click({10, 10});
    EXPECT_EQ(type("2"), "a车1");
}

}  // namespace
