/*
 * Writes log lines to a stream and turns the colour tags in them into terminal escape sequences,
 * or drops them. The sink filters by level, adds a prefix and passes the text through a translator
 * that keeps a stack of open colours, so that tags can nest. Whether the terminal wants colours is
 * asked separately and reaches the sink through its style.
 */
#include "app/console.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace app {
namespace {

using engine::log::Level;

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";
constexpr std::string_view kPlainColour = "\x1b[39m";

/// The escape sequence for "#RRGGBB", with or without an alpha after it. Anything else is shown plain.
std::string EscapeFor(std::string_view colour) {
    // The parser stops at the first character that is not a hex digit, so reaching `digits + 6`
    // proves that all six are. "#FF8000" gives 255;128;0.
    unsigned rgb = 0;
    const char* const digits = colour.data() + 1;
    const bool isHex = colour.size() >= 7 && colour[0] == '#' &&
                       std::from_chars(digits, digits + 6, rgb, 16).ptr == digits + 6;
    if (!isHex) return std::string(kPlainColour);
    return fmt::format("\x1b[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF);
}

// A closing tag returns to the colour around it: in
// "<color=#FF0000>a<color=#00FF00>b</color>c</color>" the c is red again. An opening tag without
// its '>' and a closing tag with nothing open are copied as ordinary text.
std::string TranslateTags(std::string_view text, bool coloured) {
    std::string line;
    std::vector<std::string> openColours;
    while (!text.empty()) {
        const std::size_t tagEnd = text.starts_with(kOpeningTag) ? text.find('>') : text.npos;
        if (tagEnd != text.npos) {
            openColours.push_back(EscapeFor(text.substr(kOpeningTag.size(), tagEnd - kOpeningTag.size())));
            text.remove_prefix(tagEnd + 1);
        } else if (text.starts_with(kClosingTag) && !openColours.empty()) {
            openColours.pop_back();
            text.remove_prefix(kClosingTag.size());
        } else {
            line += text.front();
            text.remove_prefix(1);
            continue;
        }
        if (coloured) line += openColours.empty() ? kPlainColour : std::string_view(openColours.back());
    }
    // A colour left open would otherwise run on into whatever the terminal shows next.
    if (coloured && !openColours.empty()) line += kPlainColour;
    return line;
}

std::string_view PrefixOf(Level level) {
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

}  // namespace

bool TerminalShowsColours() {
    const char* const terminal = std::getenv("TERM");
    // `NO_COLOR` counts as soon as it is set, whatever its value. `terminal` is tested for null
    // before a string view is made from it.
    return isatty(STDERR_FILENO) && !std::getenv("NO_COLOR") && terminal &&
           std::string_view(terminal) != "dumb";
}

engine::log::Sink ConsoleSink(std::ostream& out, ConsoleStyle style) {
    return [&out, style](Level level, std::string_view text) {
        if (level == Level::Info && !style.verbose) return;
        out << fmt::format("{}{}\n", PrefixOf(level), TranslateTags(text, style.coloured)) << std::flush;
    };
}

}  // namespace app
