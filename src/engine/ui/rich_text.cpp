/*
 * Turns tagged UTF-8 into characters that each carry their complete style. The Parser eats the
 * text from the front: TakeTag removes a tag that it accepts and changes the state, otherwise
 * TakeUtf8 takes one character and Append stamps it with the state. Colours are a stack and the
 * four switches are separate counters, so different kinds of tags may overlap without nesting
 * properly.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <bit>
#include <charconv>

namespace engine {
namespace {

/// Takes one character off the front of the text.
char32_t TakeUtf8(std::string_view& text) {
    // Indexed by the sequence's length. A smaller code was spelt with too many bytes, as 0 is in
    // C0 80, and is refused.
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: E4 is 11100100, so three bytes, and ASCII has none.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    // A length of 1 is a continuation byte without a lead.
    if (length == 1 || length > 4 || text.size() < length - 1) return U'?';

    // Strips the length bits from the lead. E4 B8 AD starts as 4, becomes 0x138 and ends as
    // 0x4E2D.
    char32_t code = lead & (0x7F >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) return U'?';
        code = code << 6 | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kLeastOfLength[length] || code > 0x10FFFF || surrogate) return U'?';
    // The continuation bytes go only on success. After a failure just the lead is gone, and the
    // bytes behind it are read afresh, so a good character there is not lost.
    text.remove_prefix(length - 1);
    return code;
}

std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    // The digits must be used up entirely: "12x", an empty string and a number beyond 32 bits all
    // fail.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    const std::optional<std::uint32_t> number = ParseNumber(digits, 16);
    if (number && digits.size() == 6) return Color::Hex(*number);
    // The lowest byte is the alpha: FF000080 gives the colour FF0000 at 128 / 255, about 0.5.
    if (number && digits.size() == 8) return Color::Hex(*number >> 8, float(*number & 0xFF) / 255.0f);
    return std::nullopt;
}

class Parser {
public:
    explicit Parser(int spriteCount) : spriteCount(spriteCount) {}

    std::vector<StyledCharacter> Parse(std::string_view text) {
        while (!text.empty()) {
            if (TakeTag(text)) continue;
            // Dropping only the carriage return leaves the line feed to be read next, so the pair
            // counts as one line end.
            if (text.starts_with("\r\n")) text.remove_prefix(1);
            const char32_t code = TakeUtf8(text);
            Append(code == U'\r' ? U'\n' : code == U'\t' ? U' ' : code);
        }
        // Empties the parser's result, so a Parser serves for one text.
        return std::move(characters);
    }

private:
    static constexpr std::string_view kSwitches = "bius";

    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const std::size_t end = text.find('>');
        // A refused tag leaves the text untouched, and its bracket is then read as a plain
        // character. In "1 < 2 <b>x" the first bracket shows and the later tag still works.
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=#";
        constexpr std::string_view kSprite = "sprite=";
        if (tag.starts_with(kColor)) return OpenColor(tag.substr(kColor.size()));
        if (tag.starts_with(kSprite)) return AppendSprite(tag.substr(kSprite.size()));
        if (tag == "/color") return CloseColor();
        if (tag.size() == 2 && tag[0] == '/') return Switch(tag[1], -1);
        return tag.size() == 1 && Switch(tag[0], 1);
    }

    bool OpenColor(std::string_view digits) {
        const std::optional<Color> color = ParseHexColor(digits);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool CloseColor() {
        if (colors.empty()) return false;
        colors.pop_back();
        return true;
    }

    // Counts depth instead of setting a flag, so in "<b><b>x</b>y</b>" the y is still bold.
    bool Switch(char letter, int change) {
        const std::size_t index = kSwitches.find(letter);
        if (index == kSwitches.npos || depths[index] + change < 0) return false;
        depths[index] += change;
        return true;
    }

    bool AppendSprite(std::string_view digits) {
        const std::optional<std::uint32_t> number = ParseNumber(digits, 10);
        if (!number || *number >= static_cast<std::uint32_t>(spriteCount)) return false;
        // Appended like a character with code 0, so a sprite also carries the colour and rules of
        // its surroundings.
        Append(0).sprite = static_cast<int>(*number);
        return true;
    }

    // The returned reference holds only until the next Append, which may move the characters.
    StyledCharacter& Append(char32_t code) {
        const auto isOn = [this](char letter) { return depths[kSwitches.find(letter)] > 0; };
        StyledCharacter character{.code = code,
                                  .bold = isOn('b'),
                                  .italic = isOn('i'),
                                  .underlined = isOn('u'),
                                  .struck = isOn('s')};
        // The innermost open colour wins; without one the field stays empty and the label's colour
        // applies.
        if (!colors.empty()) character.color = colors.back();
        return characters.emplace_back(character);
    }

    int spriteCount;
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors;
    std::array<int, kSwitches.size()> depths{};
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, int spriteCount) {
    return Parser(spriteCount).Parse(text);
}

}  // namespace engine
