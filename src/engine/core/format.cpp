/*
 * Writes values as text under short format codes and reads numbers back from text. Numbers to be
 * written in decimal first become a `Decimal`, a string of digits with a movable point, so that
 * rounding and padding work on digits and not on binary values. `FormatAll` splits a pattern into
 * plain text and numbered fields and hands each field to `ToText`. A bad format throws, whereas
 * text that cannot be parsed gives an empty optional.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// Fifteen digits hide the binary error of a sum: 0.1 + 0.2 is written as 0.3.
constexpr int kDoubleDigits = 15;
/// Outside these powers of ten the general form has an exponent.
constexpr int kLowestPlainPower = -4;
// So 1e14 is written out in full and 1e15 becomes 1E+15.
constexpr int kHighestPlainPower = 14;
constexpr int kMaxPrecision = 99;

[[noreturn]] void Reject(std::string_view format) {
    throw std::invalid_argument(fmt::format("Bad text format \"{}\"", format));
}

template <class T>
std::optional<T> ReadWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over fails just as a number out of range does, so neither "12a" nor an overflow
    // gives a value.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A number as it would be written on paper. Rounding these digits instead of the binary value is what
/// makes 2.675 a tie.
struct Decimal {
    bool negative = false;
    std::string digits;  ///< Without zeros at either end, so empty for zero.
    int point = 0;       ///< How many digits stand before the decimal point; may lie outside them.

    /// From the form "1.25e+02".
    static Decimal FromScientific(bool negative, std::string_view text) {
        const std::size_t mark = text.find('e');
        Decimal number{negative};
        std::ranges::remove_copy(text.substr(0, mark), std::back_inserter(number.digits), '.');
        // "1.25e+02" gives the digits 125 and the point 3. `ParseInt` copes with the plus sign of
        // the exponent.
        number.point = *ParseInt(text.substr(mark + 1)) + 1;
        number.Trim();
        return number;
    }

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void Trim() {
        digits.erase(digits.find_last_not_of('0') + 1);
        // Resetting everything also drops the sign, so -0.001 rounded to two decimals is written
        // 0.00.
        if (digits.empty()) *this = {};
    }

    void RoundTo(int decimals) {
        // For 2.675 and two decimals `kept` is 3, the next digit, 5, rounds away from zero, and
        // 268 remains. It is 0 or less when the first digit lies past the last decimal: 0.006
        // keeps no digit, and adding one makes it 0.01.
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (up) AddOneToLastDigit();
        Trim();
    }

    void AddOneToLastDigit() {
        // Nines at the end would become zeros, which are not stored. If all were nines, as in 9.99
        // rounded to one decimal, a single 1 is left one place higher, for 10.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits.push_back('1');
            ++point;
        } else {
            ++digits.back();
        }
    }

    std::string Write(int minWholeDigits, int minDecimals) const {
        const int end = std::max(int(digits.size()), point + minDecimals);
        std::string text = negative ? "-" : "";
        // Indices outside the digits read as zeros. For 0.05 the digits are 5 and the point is -1,
        // so the loop runs from -2 to 0 and writes "0", then ".0", then "5".
        for (int i = std::min({0, point, point - minWholeDigits}); i < end; ++i) {
            if (i == point) text += '.';
            text += DigitAt(i);
        }
        return text;
    }
};

Decimal ToDecimal(Printable::Integer integer) {
    Decimal number{integer.negative, std::to_string(integer.magnitude)};
    number.point = int(number.digits.size());
    number.Trim();
    return number;
}

Decimal ToDecimal(float value) {
    char text[32];
    // Without a precision this gives the shortest digits that read back as the same float, so 0.1f
    // is written 0.1.
    char* end = std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific).ptr;
    return Decimal::FromScientific(value < 0.0f, {text, end});
}

Decimal ToDecimal(double value) {
    return Decimal::FromScientific(value < 0.0, fmt::format("{:.{}e}", std::abs(value), kDoubleDigits - 1));
}

std::string WriteGeneral(Decimal number) {
    const int power = number.point - 1;
    if (power >= kLowestPlainPower && power <= kHighestPlainPower) return number.Write(1, 0);
    number.point = 1;
    return fmt::format("{}E{:+03}", number.Write(1, 0), power);
}

/// The number after a format's letter.
int Precision(std::string_view format, int fallback) {
    const auto precision = format.size() == 1 ? fallback : ReadWhole<int>(format.substr(1));
    if (!precision || *precision < 0 || *precision > kMaxPrecision) Reject(format);
    return *precision;
}

std::string WritePicture(Decimal number, std::string_view picture) {
    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view whole = picture.substr(0, point);
    const std::string_view decimals = picture.substr(std::min(point + 1, picture.size()));
    for (const std::string_view part : {whole, decimals}) {
        if (part.find_first_not_of("0#") != part.npos) Reject(picture);
    }
    number.RoundTo(int(decimals.size()));
    // The outermost zeros set the least width: "0.0#" writes 2 as 2.0 and 2.675 as 2.68, while
    // "#.##" writes 0.5 as .5.
    return number.Write(int(whole.size() - std::min(whole.find('0'), whole.size())),
                        int(decimals.rfind('0') + 1));
}

std::string WriteRounded(Decimal number, std::string_view format) {
    // A format with another letter is taken for a picture and rejected there.
    if (!format.starts_with('F')) return WritePicture(std::move(number), format);
    const int decimals = Precision(format, 2);
    number.RoundTo(decimals);
    return number.Write(1, decimals);
}

struct Writer {
    std::string_view format;

    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(char letter) const { return {letter}; }
    std::string operator()(std::string_view text) const { return std::string(text); }

    std::string operator()(Printable::Integer integer) const {
        if (format.empty()) return ToDecimal(integer).Write(1, 0);
        if (format.starts_with('D')) return ToDecimal(integer).Write(std::max(Precision(format, 1), 1), 0);
        if (format.starts_with('X')) return fmt::format("{:0{}X}", integer.bits, Precision(format, 1));
        return WriteRounded(ToDecimal(integer), format);
    }

    std::string operator()(std::floating_point auto number) const {
        // These two checks come first, as such values have no exponent for `FromScientific` to
        // read.
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
        return format.empty() ? WriteGeneral(ToDecimal(number)) : WriteRounded(ToDecimal(number), format);
    }
};

/// The text without the white space and the plus sign that `std::from_chars` would refuse.
std::string_view Bare(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // The plus of "+-5" stays, so that the text is refused and not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

std::string WithoutGroupSeparators(std::string_view text) {
    const std::size_t wholeEnd = text.find_first_of(".eE");
    const std::size_t firstDigit = text.find_first_of("0123456789");
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Commas go only from between the first digit and the point or exponent, however they
        // group the digits: "1,234.5" reads as 1234.5, but "1,5" as 15. A comma elsewhere stays
        // and makes the parse fail.
        if (text[i] != ',' || i < firstDigit || i > wholeEnd) kept += text[i];
    }
    return kept;
}

}  // namespace

std::string ToText(Printable value, std::string_view format) {
    return std::visit(Writer{format}, value.value);
}

std::string detail::FormatAll(std::string_view pattern, std::initializer_list<Printable> values) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const bool doubled = rest.starts_with("{{") || rest.starts_with("}}");
        if (doubled || (rest[0] != '{' && rest[0] != '}')) {
            text += rest[0];
            rest.remove_prefix(doubled ? 2 : 1);
            continue;
        }
        const std::size_t close = rest.find('}');
        // Either a lone closing brace or an opening one without its partner.
        if (close == 0 || close == rest.npos) Reject(pattern);
        const std::string_view field = rest.substr(1, close - 1);
        const std::size_t colon = field.find(':');
        const auto index = ReadWhole<std::size_t>(field.substr(0, colon));
        if (!index || *index >= values.size()) Reject(pattern);
        text += ToText(values.begin()[*index], colon == field.npos ? "" : field.substr(colon + 1));
        rest.remove_prefix(close + 1);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ReadWhole<int>(Bare(text));
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ReadWhole<std::int64_t>(Bare(text));
}

std::optional<float> ParseFloat(std::string_view text) {
    return ReadWhole<float>(WithoutGroupSeparators(Bare(text)));
}

std::optional<double> ParseDouble(std::string_view text) {
    return ReadWhole<double>(WithoutGroupSeparators(Bare(text)));
}

}  // namespace engine
