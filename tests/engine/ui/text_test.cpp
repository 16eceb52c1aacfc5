/*
 * Checks text from markup to measured lines: parsing tags into styled characters, breaking them
 * into lines, sizing a label and reporting missing fonts or glyphs. Parsing needs no engine, while
 * layout and labels run inside one. CodesOf flattens styled characters to a plain string so that
 * tables can compare them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/internal/font.h"
#include "engine/ui/internal/text_layout.h"
#include "engine/ui/label.h"
#include "support/test_engine.h"

namespace engine {
namespace {

template <class Characters>
std::u32string CodesOf(const Characters& characters) {
    // A sprite has no letter to show, so it stands as '@'.
    std::u32string codes;
    for (const StyledCharacter& character : characters) codes += character.sprite ? U'@' : character.code;
    return codes;
}

// With one sprite, index 0 is the only valid one; other indices stay as text. In the last case
// each broken byte becomes its own question mark: three before the z and three after.
TEST(RichText, TagsVanishAndWhateverIsMalformedShows) {
    const struct {
        std::string_view text;
        std::u32string_view shown;
    } cases[] = {
        {"<b>关<i>卡</i></b> <sprite=0>5", U"关卡 @5"},
        {"<color=#FF0000>open", U"open"},
        {"a\r\nb\rc", U"a\nb\nc"},
        {"1 < 2 <u>x</u>", U"1 < 2 x"},
        {"</b></color><q><>", U"</b></color><q><>"},
        {"<color=##FF0000><color=#F00><color=#12", U"<color=##FF0000><color=#F00><color=#12"},
        {"<sprite=1><sprite=-1><sprite=>", U"<sprite=1><sprite=-1><sprite=>"},
        {"a\xFF\xE5\x85z\xC0\x80\xE5", U"a???z???"},
    };
    for (const auto& c : cases) EXPECT_TRUE(CodesOf(ParseRichText(c.text, 1)) == c.shown) << c.text;
}

// The inner colour is green with zero alpha. Closing it returns to red, not to no colour, and
// after the outer tag closes the colour is unset.
TEST(RichText, StylesNest) {
    const auto text = ParseRichText("<color=#FF0000>a<s><color=#00FF0000>b</color></s>c</color>d", 0);

    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, colors::kGreen.WithAlpha(0.0f));
    EXPECT_TRUE(text[1].struck);
    EXPECT_EQ(text[2].color, colors::kRed);
    EXPECT_FALSE(text[2].struck);
    EXPECT_FALSE(text[3].color);
}

// The width of 3.3 holds three full-width characters. A full stop may not begin a line, so 三 moves
// down with it; a word too long for a line is cut, and a sprite stays with its number.
TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    const test::TestEngine game;
    const struct {
        const char* text;
        std::u32string_view lines;
    } cases[] = {
        {"一二三四五", U"一二三|四五|"},
        {"一二三。四", U"一二|三。四|"},
        {"one two", U"one|two|"},
        {"WWWWW", U"WWW|WW|"},
        {"一\r\n\r\n二", U"一||二|"},
        {"一 <sprite=0> 500", U"一|@ 500|"},
        {"", U""},
    };
    for (const auto& c : cases) {
        std::u32string lines;
        const TextLayout layout({.text = c.text, .spriteCount = 1, .wrapWidth = 3.3f});
        for (const auto& line : layout.lines) lines += CodesOf(line.characters) + U'|';
        EXPECT_TRUE(lines == c.lines) << c.text;
    }
}

TEST(Label, TransparentTextKeepsItsPlaceAndLongTextShrinks) {
    const test::TestEngine game;
    auto& label = CreateObject("Label").Add<Label>();
    label.fontSize = 50.0f;

    label.text = "一<color=#00000000>二三四</color>";
    // Four characters of 50 each; the three transparent ones count in full. Shrinking to a box 120
    // wide then scales the text to 0.6.
    EXPECT_NEAR(label.TextSize().x, 200.0f, 0.1f);

    label.fit = TextFit::Shrink;
    label.GetWidget().SetSize({120, 60});
    EXPECT_NEAR(label.TextSize().x, 120.0f, 0.1f);
}

TEST(Font, ReportsAMissingFileAndEachMissingGlyphOnce) {
    test::TestEngine game;
    EXPECT_THROW(Font("no such font.ttf"), std::runtime_error);

    // The glyph appears twice, yet one error is expected.
    const TextLayout layout({.text = "\U0001F9DF\U0001F9DF"});
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("U+1F9DF")));
}

}  // namespace
}  // namespace engine
