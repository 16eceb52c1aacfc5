#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

template <class Enum>
struct EnumName {
    Enum value;
    std::string_view name;
};

/// An enumeration with a table of its values, declared beside it:
///
///     constexpr auto EnumNames(Suit) {
///         return std::to_array<EnumName<Suit>>({{Suit::Hearts, "Hearts"}, {Suit::Spades, "Spades"}});
///     }
template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    EnumNames(value);
};

/// A value that is not in the table gives its number.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
    for (const auto& entry : EnumNames(value)) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<Enum>>(value));
}

template <NamedEnum Enum>
constexpr std::optional<Enum> EnumNamed(std::string_view name) {
    for (const auto& entry : EnumNames(Enum{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}
