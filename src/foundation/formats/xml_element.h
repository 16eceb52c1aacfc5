#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "foundation/formats/field_table.h"
#include "foundation/helpers/enum_names.h"
#include "foundation/helpers/number_text.h"

/// A value as XML. A record is an element for each field, a list an "item" for each entry; flags, numbers,
/// strings and named enumerations are text. Whatever does not fit throws `FormatError`.
struct XmlElement {
    std::string name;
    std::string text;  ///< UTF-8.
    std::vector<XmlElement> children;

    /// The root of a document.
    static XmlElement Parse(std::string_view document);
    /// A document in 7-bit ASCII, with other characters as numeric references.
    std::string ToDocument() const;

    template <class T>
    static XmlElement Of(std::string_view name, const T& value);
    /// A field without an element keeps its value, and an element without a field is passed over.
    template <class T>
    void ReadInto(T& value) const;

private:
    /// Without the white space around it.
    std::string_view Trimmed() const;
    bool AsFlag() const;

    template <class Number>
    Number AsNumber() const {
        const std::string_view digits = Trimmed();
        const char* last = digits.data() + digits.size();
        Number number{};
        const auto [end, error] = std::from_chars(digits.data(), last, number);
        if (error != std::errc{} || end != last) throw FormatError("a number that fits " + name, text);
        return number;
    }
};

template <class T>
XmlElement XmlElement::Of(std::string_view name, const T& value) {
    XmlElement element{std::string(name)};
    if constexpr (Serializable<T>) {
        kFieldsOf<T>.ForEach(
            [&](const auto& field) { element.children.push_back(Of(field.name, value.*field.member)); });
    } else if constexpr (NamedEnum<T>) {
        element.text = NameOf(value);
        if (!EnumNamed<T>(element.text)) throw FormatError("a named value of " + element.name, element.text);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        element.text = fmt::to_string(value);
    } else {
        for (const typename T::value_type& item : value) element.children.push_back(Of("item", item));
    }
    return element;
}

template <class T>
void XmlElement::ReadInto(T& value) const {
    if constexpr (Serializable<T>) {
        for (const XmlElement& child : children) {
            kFieldsOf<T>.ForEach([&](const auto& field) {
                if (field.name == child.name) child.ReadInto(value.*field.member);
            });
        }
    } else if constexpr (NamedEnum<T>) {
        const auto named = EnumNamed<T>(Trimmed());
        if (!named) throw FormatError("a named value of " + name, text);
        value = *named;
    } else if constexpr (std::same_as<T, bool>) {
        value = AsFlag();
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = AsNumber<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        value = text;
    } else {
        value.clear();
        for (const XmlElement& child : children) {
            typename T::value_type item{};
            child.ReadInto(item);
            value.push_back(std::move(item));
        }
    }
}
