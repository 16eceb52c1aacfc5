/*
 * Reads values out of parsed JSON, and throws a `std::runtime_error` that names the place when one
 * is wrong. A `Field` with an empty path stands for the whole file; `[]` and `Items` go deeper and
 * lengthen the path, while `Number` and `Choice` turn a value into a result.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

// For the sources that read the files under assets/.
namespace content {

/// A value in a JSON file, with the path by which an error names it.
struct Field {
    // A reference, so the parsed document must outlive its fields.
    const nlohmann::json& value;
    std::string path;

    [[noreturn]] void Refuse(std::string_view why) const {
        throw std::runtime_error(fmt::format("{}: {}", path.empty() ? "the file" : path, why));
    }

    std::string PathOf(std::string_view key) const {
        return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
    }

    Field operator[](std::string_view key) const {
        // Tested first because the library's const `[]` requires the key to exist. `contains` is
        // false for anything but an object, so that is refused here too.
        if (!value.contains(key)) Field{value, PathOf(key)}.Refuse("is missing");
        return {value[key], PathOf(key)};
    }

    void ExpectOnly(std::initializer_list<std::string_view> keys) const {
        if (!value.is_object()) Refuse("must be an object");
        for (const auto& [key, member] : value.items()) {
            if (std::ranges::find(keys, key) == keys.end()) Field{member, PathOf(key)}.Refuse("is unknown");
        }
    }

    std::vector<Field> Items(std::size_t least, std::size_t most) const {
        if (!value.is_array() || value.size() < least || value.size() > most) {
            Refuse(fmt::format("must be a list of {} to {} entries", least, most));
        }
        std::vector<Field> items;
        for (const nlohmann::json& item : value)
            items.push_back({item, fmt::format("{}[{}]", path, items.size())});
        return items;
    }

    template <class T>
    T Number(T low, T high) const {
        constexpr bool kWhole = std::is_integral_v<T>;
        const bool rightType = kWhole ? value.is_number_integer() : value.is_number();
        // The range is checked before the conversion to T, so 300 against a `high` of 255 is
        // refused, not cut to fit a small type. A whole T also refuses 3.0.
        if (!rightType || value.get<double>() < low || value.get<double>() > high) {
            Refuse(fmt::format("must be a {}number from {} to {}", kWhole ? "whole " : "", low, high));
        }
        return value.get<T>();
    }

    template <class T>
    void ReadIfPresent(const char* key, T low, T high, T& result) const {
        // An absent key leaves the caller's default in `result`; a null is present, and so is
        // refused.
        if (value.contains(key)) result = (*this)[key].Number(low, high);
    }

    template <class T, std::size_t N>
    T Choice(const std::pair<std::string_view, T> (&choices)[N]) const {
        std::vector<std::string_view> names;
        for (const auto& [name, choice] : choices) {
            if (value.is_string() && value.get_ref<const std::string&>() == name) return choice;
            names.push_back(name);
        }
        Refuse(fmt::format("must be one of: {}", fmt::join(names, ", ")));
    }
};

}  // namespace content
