/*
 * Breaks styled text into lines, measured in ems so that the result holds for any font size.
 * Measure gives each character its advance; the constructor then repeatedly asks FirstLineLength
 * how much of the rest fits, and MakeLine copies that part.
 */
#include "engine/ui/internal/text_layout.h"

#include <span>

#include "engine/ui/internal/font.h"

namespace engine {
namespace {

using Characters = std::span<const TextLayout::Character>;

constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』”’…,.!?:;)";
constexpr std::u32string_view kNeverLast = U"（《「『“‘(";

std::vector<TextLayout::Character> Measure(const TextLayout::Request& request) {
    std::vector<TextLayout::Character> measured;
    for (const StyledCharacter& styled : ParseRichText(request.text, request.spriteCount)) {
        TextLayout::Character character{styled};
        // Added to the tags' own bold, so a closing tag cannot undo it, and set before the advance
        // is looked up for that weight.
        character.bold |= request.bold;
        if (character.sprite) {
            character.advance = TextLayout::kSpriteSize;
        } else if (character.code != U'\n') {
            character.advance = Font::Default().Advance(character.code, character.bold);
        }
        measured.push_back(character);
    }
    return measured;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Tested first, so after a space even a closing mark may start a line.
    if (before == U' ') return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before >= Font::kFirstIdeographic || after >= Font::kFirstIdeographic;
}

/// How many characters go on the first line. A word wider than the line is cut.
std::size_t FirstLineLength(Characters text, std::optional<float> wrapWidth) {
    std::size_t lastBreak = 0;
    float width = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i].code == U'\n') return i;
        width += text[i].advance;
        // Skipping the first character guarantees progress, since a line too narrow for anything
        // still takes one. A space never forces a break, because MakeLine drops it at the end of a
        // line.
        if (i == 0 || text[i].code == U' ') continue;
        // Keeps a sprite, the space after it and the next character on one line.
        const bool captionsSprite = i >= 2 && text[i - 2].sprite && text[i - 1].code == U' ';
        if (!captionsSprite && MayBreakBetween(text[i - 1].code, text[i].code)) lastBreak = i;
        // With advances of 0.5 and a wrapWidth of 2.2, "ab cd" reaches 2.5 at the d and breaks at
        // index 3, before the c.
        if (wrapWidth && width > *wrapWidth) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

TextLayout::Line MakeLine(Characters text) {
    while (!text.empty() && text.back().code == U' ') text = text.first(text.size() - 1);
    TextLayout::Line line{{text.begin(), text.end()}};
    for (const auto& character : text) line.width += character.advance;
    return line;
}

}  // namespace

TextLayout::TextLayout(Request wanted) : request(std::move(wanted)) {
    const std::vector<Character> characters = Measure(request);
    for (Characters rest = characters; !rest.empty();) {
        const std::size_t length = FirstLineLength(rest, request.wrapWidth);
        lines.push_back(MakeLine(rest.first(length)));
        size = {std::max(size.x, lines.back().width), size.y + kLineHeight};
        // The line feed is consumed but belongs to no line: "a\n" gives one line, "a\n\nb" three,
        // the middle one empty.
        const bool endsInLineFeed = length < rest.size() && rest[length].code == U'\n';
        rest = rest.subspan(endsInLineFeed ? length + 1 : length);
    }
}

}  // namespace engine
