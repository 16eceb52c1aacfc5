#include "foundation/helpers/string_operation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "foundation/helpers/split.h"

namespace StringOperation {
namespace {

constexpr float kBase = 16.0f;

/// The last digit of the number's integer part.
char DecimalToHexNumeric(float number) {
    return "0123456789ABCDEF"[static_cast<int>(std::fmod(number, kBase))];
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string WithHyperlink(const std::string& line) {
    constexpr std::string_view kMarker = ") (at ";
    const std::size_t marker = line.find(kMarker);
    if (marker == line.npos || marker == 0) return line;

    const std::string lead = line.substr(0, marker + kMarker.size());
    const std::string rest = line.substr(lead.size());
    const std::size_t colon = rest.rfind(':');
    const std::size_t close = rest.rfind(')');
    if (rest.starts_with('<') || colon == 0 || close == rest.npos || colon > close) return line;
    return fmt::format(R"({0}<a href="{1}" line="{2}">{1}:{2}</a>))", lead, rest.substr(0, colon),
                       rest.substr(colon + 1, close - colon - 1));
}

}  // namespace

std::string TruncateAllWhiteSpace(std::string_view t_ModifiableString) {
    std::string text(t_ModifiableString);
    std::erase(text, ' ');
    return text;
}

bool IsSameString(std::string_view t_String1, std::string_view t_String2, bool t_TruncateWhiteSpace) {
    if (!t_TruncateWhiteSpace) return t_String1 == t_String2;
    return TruncateAllWhiteSpace(t_String1) == TruncateAllWhiteSpace(t_String2);
}

bool IsSameStringCaseInsensitive(std::string_view t_String1, std::string_view t_String2,
                                 bool t_TruncateWhiteSpace) {
    return IsSameString(ToLower(t_String1), ToLower(t_String2), t_TruncateWhiteSpace);
}

std::string GetHexValue(float value, bool considerDecimalPoint) {
    if (!std::isfinite(value) || value < 0.0f) return {};

    std::string digits(1, DecimalToHexNumeric(value));
    float rest = value / kBase;
    while (rest >= 1.0f) {
        digits += DecimalToHexNumeric(rest);
        rest /= kBase;
    }
    std::ranges::reverse(digits);

    if (considerDecimalPoint) {
        digits += '.';
        const float fraction = value - std::trunc(value);
        if (fraction > 0.0f) digits += DecimalToHexNumeric(fraction * kBase);
    }
    return digits;
}

std::string GetHexColorFromRGBColor(engine::Color color) {
    std::string text = "#";
    for (const float channel : {color.r, color.g, color.b}) {
        const float level = channel * 255.0f;
        if (level < kBase) text += '0';
        text += GetHexValue(level);
    }
    return text;
}

std::string GetSha256HashedKey(std::string_view value) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(value.data()), value.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string StacktraceWithHyperlinks(std::string_view stacktraceText) {
    std::vector<std::string> lines = Split(stacktraceText, '\n');
    std::ranges::transform(lines, lines.begin(), WithHyperlink);
    return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace StringOperation
