/*
 * Gives typed saved values a key, an event and a compile-time type tag. It holds no value itself:
 * a derived class stores the value and passes it to `InvokeOnValueChangedEvent` when listeners
 * should hear it.
 */
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/type_name.h"
#include "foundation/helpers/date_time.h"
#include "foundation/values/core_enums.h"

/// What the core library's saved values have in common, wherever they are stored: a key, a type and
/// listeners.
template <class T>
class BaseDataClass {
public:
    const std::string& GetKey() const { return _key; }
    void InvokeOnValueChangedEvent(T value) const { OnValueChangedEvent.Raise(std::move(value)); }

protected:
    using DataType = CoreEnums::DataTypeForSavingData;

    // Only exact types match, so `long` or an enum ends up as `UNDEFINED`.
    static constexpr DataType _dataType = std::same_as<T, bool>          ? DataType::DATA_TYPE_BOOL
                                          : std::same_as<T, int>         ? DataType::DATA_TYPE_INT
                                          : std::same_as<T, float>       ? DataType::DATA_TYPE_FLOAT
                                          : std::same_as<T, double>      ? DataType::DATA_TYPE_DOUBLE
                                          : std::same_as<T, std::string> ? DataType::DATA_TYPE_STRING
                                          : std::same_as<T, DateTime>    ? DataType::DATA_TYPE_DATETIME
                                                                         : DataType::UNDEFINED;

    explicit BaseDataClass(std::string key) : _key(std::move(key)) {}
    // Protected and not virtual: outside code cannot delete a derived object through a pointer to
    // this base.
    ~BaseDataClass() = default;

    /// Whether a `T` can be saved. If not, an error is logged.
    static bool AssigningDataType(const T& t_Value) {
        // The answer depends on `T` alone; the value serves only the log message.
        if constexpr (_dataType == DataType::UNDEFINED) {
            engine::log::Error("Invalid DataType for Value : {}", Describe(t_Value));
        }
        return _dataType != DataType::UNDEFINED;
    }

    std::string _key;
    engine::Event<T> OnValueChangedEvent;

private:
    // Enums are tested first and logged as their underlying value. A type that cannot be formatted
    // is logged by its name, so the error call compiles for it too.
    static auto Describe(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (fmt::is_formattable<T>::value) {
            return value;
        } else {
            return engine::TypeName(typeid(T));
        }
    }
};
