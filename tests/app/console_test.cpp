/*
 * Feeds single log lines to the console sink and compares the exact text written, for plain and
 * coloured output.
 */
#include "app/console.h"

#include <sstream>

#include <gtest/gtest.h>

namespace {

using engine::log::Level;

TEST(Console, ShowsLinesByLevelAndTranslatesColourTags) {
    const struct {
        app::ConsoleStyle style;
        Level level;
        const char* text;
        const char* shown;
    } cases[] = {
        {{}, Level::Info, "hello", ""},
        {{.verbose = true}, Level::Info, "hello", "hello\n"},
        {{}, Level::Warning, "<color=#FF0000>关卡</color> <color=red>2</color>", "warning: 关卡 2\n"},
        {{}, Level::Error, "a < b </color> <color=", "error: a < b </color> <color=\n"},
        {{true, true},
         Level::Info,
         "<color=#FF8000FF>a<color=#>b</color>c",
         "\x1b[38;2;255;128;0ma\x1b[39mb\x1b[38;2;255;128;0mc\x1b[39m\n"},
    };
    // Without colour, matched tags vanish, but a stray closing tag or an unfinished opening one
    // stays as text. With colour, FF8000 becomes 255;128;0, an empty colour gives the default, and
    // closing the inner tag restores the outer colour.
    for (const auto& c : cases) {
        std::ostringstream out;
        app::ConsoleSink(out, c.style)(c.level, c.text);
        EXPECT_EQ(out.str(), c.shown);
    }
}

}  // namespace
