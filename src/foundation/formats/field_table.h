#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

template <class Record, class T>
struct NamedField {
    std::string_view name;
    T Record::*member;
};

template <class Record, class T>
NamedField(const char*, T Record::*) -> NamedField<Record, T>;

/// The name of a record's type, and its fields in order.
template <class... Fields>
struct FieldTable {
    constexpr explicit FieldTable(std::string_view typeName, Fields... fields)
        : typeName(typeName), fields(fields...) {}

    template <class Visitor>
    void ForEach(Visitor visit) const {
        std::apply([&](const Fields&... field) { (visit(field), ...); }, fields);
    }

    std::string_view typeName;
    std::tuple<Fields...> fields;
};

/// A record that XML and CSV can carry, because a table of its fields is declared beside it:
///
///     constexpr auto FieldsOf(std::type_identity<Crate>) {
///         return FieldTable("Crate", NamedField{"name", &Crate::name}, NamedField{"mass", &Crate::mass});
///     }
template <class T>
concept Serializable = requires {
    FieldsOf(std::type_identity<T>{});
};

template <Serializable T>
inline constexpr auto kFieldsOf = FieldsOf(std::type_identity<T>{});
