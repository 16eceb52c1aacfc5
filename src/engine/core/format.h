#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Numbers to text and back, the same under every locale.
namespace engine {

/// Something that can be written as text. It only refers to a string, so use it as a parameter alone.
struct Printable {
    Printable(bool flag) : value(flag) {}
    Printable(char letter) : value(letter) {}
    Printable(float number) : value(number) {}
    Printable(double number) : value(number) {}
    Printable(std::string_view text) : value(text) {}
    Printable(const char* text) : value(std::string_view(text ? text : "")) {}
    Printable(const std::string& text) : value(std::string_view(text)) {}

    template <std::integral T>
    Printable(T number)
        : value(Integer{number < T{0}, static_cast<std::make_unsigned_t<T>>(number),
                        number < T{0} ? 0 - std::uint64_t(number) : std::uint64_t(number)}) {}

    /// Any other pointer would pass for a bool.
    Printable(const void*) = delete;

    struct Integer {
        bool negative;
        std::uint64_t bits;  ///< Two's complement, as wide as the integer's own type.
        std::uint64_t magnitude;
    };

    std::variant<bool, char, Integer, float, double, std::string_view> value;
};

/// Writes one value. Flags are "True" and "False"; flags and texts ignore the format. For numbers:
///
///     ""                  a float in its shortest form, a double to 15 significant digits: 12, 0.3, 1E+20
///     "F2", "F0"          so many decimals
///     "D2", "X2"          an integer with at least so many decimal or hexadecimal digits
///     "000", "#.00", "0." a picture, in which 0 is a digit and # a digit that is left out when idle
///
/// A tie is rounded away from zero (1.125 gives 1.13), and zero has no sign. Any other format throws
/// `std::invalid_argument`.
std::string ToText(Printable value, std::string_view format = {});

namespace detail {
std::string FormatAll(std::string_view pattern, std::initializer_list<Printable> values);
}

/// Replaces "{0}", or "{0:format}" with a format of `ToText`, by the value of that index; "{{" and "}}" are
/// single braces. A malformed pattern or a missing value throws `std::invalid_argument`.
///
///     engine::Format("level_{0:000}", 3)  // "level_003"
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return detail::FormatAll(pattern, {Printable(values)...});
}

/// The whole text must be a number in range, with white space around it and a sign at will.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// These also take a decimal point, commas between the digits before it, and an exponent.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
