#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/static.h"
#include "engine/storage/preferences.h"
#include "foundation/helpers/date_time.h"
#include "foundation/helpers/number_text.h"

namespace TROV {

/// A value that is kept in memory and written through to the preferences. Two with the same key do not see
/// each other's writes. A type that `SettingTypes` does not list works in memory only, and logs errors.
template <class T>
class HardData {
public:
    /// Raised after every write, whether or not the value changed.
    engine::Event<T> onValueUpdated;

    /// Takes the stored value if there is one, and saves at once. Stored text that cannot be read throws
    /// `FormatError` and stays as it is.
    HardData(std::string Key, T initValue) : savedKey(std::move(Key)), localValue(std::move(initValue)) {
        if constexpr (type == _UNDEFINEDTYPE) engine::log::Error("Undefined setting type!!!");
        if (std::ranges::count(*keyList, savedKey) > 0)
            engine::log::Warning("Duplicate keys: {0}!", savedKey);
        keyList->push_back(savedKey);
        loadFromPref();
        saveToPref();
    }

    const T& value() const { return localValue; }
    operator const T&() const { return localValue; }

    void SetValue(T newValue) {
        localValue = std::move(newValue);
        saveToPref();
        onValueUpdated.Raise(localValue);
    }

    const std::string& GetKey() const { return savedKey; }

    /// Deletes every key that a value of this type has used. Living values keep what they hold.
    static void ResetAllHardData() {
        for (const std::string& key : *keyList) engine::Prefs().Delete(key);
    }

private:
    enum SettingTypes { _bool, _int, _float, _double, _long, _string, _dateTime, _UNDEFINEDTYPE };

    static constexpr SettingTypes type = std::same_as<T, bool>           ? _bool
                                         : std::same_as<T, int>          ? _int
                                         : std::same_as<T, float>        ? _float
                                         : std::same_as<T, double>       ? _double
                                         : std::same_as<T, std::int64_t> ? _long
                                         : std::same_as<T, std::string>  ? _string
                                         : std::same_as<T, DateTime>     ? _dateTime
                                                                         : _UNDEFINEDTYPE;

    void saveToPref() const {
        engine::Preferences& prefs = engine::Prefs();
        if constexpr (type == _bool || type == _int) prefs.SetInt(savedKey, localValue);
        if constexpr (type == _float) prefs.SetFloat(savedKey, localValue);
        if constexpr (type == _double) prefs.SetString(savedKey, engine::ToText(localValue));
        if constexpr (type == _long) prefs.SetString(savedKey, std::to_string(localValue));
        if constexpr (type == _string) prefs.SetString(savedKey, localValue);
        if constexpr (type == _dateTime) prefs.SetString(savedKey, std::to_string(localValue.ticks));
        if constexpr (type == _UNDEFINEDTYPE) engine::log::Error("Pref saving not defined for this type");
    }

    void loadFromPref() {
        const engine::Preferences& prefs = engine::Prefs();
        if (!prefs.Has(savedKey)) return;
        if constexpr (type == _bool) localValue = prefs.GetInt(savedKey) != 0;
        if constexpr (type == _int) localValue = prefs.GetInt(savedKey);
        if constexpr (type == _float) localValue = prefs.GetFloat(savedKey);
        if constexpr (type == _double) localValue = NumberText::ParseDouble(prefs.GetString(savedKey));
        if constexpr (type == _long) localValue = NumberText::ParseInteger(prefs.GetString(savedKey));
        if constexpr (type == _string) localValue = prefs.GetString(savedKey);
        if constexpr (type == _dateTime)
            localValue.ticks = NumberText::ParseInteger(prefs.GetString(savedKey));
        if constexpr (type == _UNDEFINEDTYPE) engine::log::Error("Pref loading not defined for this type");
    }

    static inline engine::Static<std::vector<std::string>> keyList;

    std::string savedKey;
    T localValue;
};

}  // namespace TROV
