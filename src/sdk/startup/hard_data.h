#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/storage/preferences.h"
#include "foundation/helpers/date_time.h"

namespace VantorSDK {

/// The service layer's saved value: a bool, int, float, string or `DateTime`, read from memory and written
/// through to the preferences. Any other type works in memory only, and logs errors.
template <class T>
class HardData {
public:
    /// Takes the stored value if there is one that can be read, and saves at once.
    HardData(std::string Key, T initValue) : savedKey(std::move(Key)), localValue(std::move(initValue)) {
        if (!kIsDefined) engine::log::Error("Undefined setting type!!!");
        if (std::ranges::count(*keyList, savedKey) > 0)
            engine::log::Warning("Duplicate keys: {0}!", savedKey);
        keyList->push_back(savedKey);
        if (engine::Prefs().Has(savedKey)) Load(engine::Prefs());
        Save(engine::Prefs());
    }

    const T& value() const { return localValue; }
    operator const T&() const { return localValue; }

    void SetValue(T newValue) {
        localValue = std::move(newValue);
        Save(engine::Prefs());
    }

    const std::string& GetKey() const { return savedKey; }

    /// Deletes every key that a value of this type has used. Living values keep what they hold.
    static void ResetAllHardData() {
        for (const std::string& key : *keyList) engine::Prefs().Delete(key);
    }

private:
    template <class... Types>
    static constexpr bool kIs = (std::same_as<T, Types> || ...);
    static constexpr bool kIsDefined = kIs<bool, int, float, std::string, DateTime>;

    void Save(engine::Preferences& prefs) const {
        if constexpr (kIs<bool, int>) prefs.SetInt(savedKey, localValue);
        if constexpr (kIs<float>) prefs.SetFloat(savedKey, localValue);
        if constexpr (kIs<std::string>) prefs.SetString(savedKey, localValue);
        if constexpr (kIs<DateTime>) prefs.SetString(savedKey, std::to_string(localValue.ticks));
        if (!kIsDefined) engine::log::Error("Pref saving not defined for this type");
    }

    void Load(const engine::Preferences& prefs) {
        if constexpr (kIs<bool, int>) localValue = static_cast<T>(prefs.GetInt(savedKey));
        if constexpr (kIs<float>) localValue = prefs.GetFloat(savedKey);
        if constexpr (kIs<std::string>) localValue = prefs.GetString(savedKey);
        if constexpr (kIs<DateTime>) {
            const auto ticks = engine::ParseInt64(prefs.GetString(savedKey));
            if (!ticks) engine::log::Error("The time saved under {} cannot be read", savedKey);
            localValue.ticks = ticks.value_or(localValue.ticks);
        }
        if (!kIsDefined) engine::log::Error("Pref loading not defined for this type");
    }

    static inline engine::Static<std::vector<std::string>> keyList;

    std::string savedKey;
    T localValue;
};

namespace HardDataCleaner {

/// Wipes the layer's saved values, except its times.
inline void Clean() {
    HardData<int>::ResetAllHardData();
    HardData<float>::ResetAllHardData();
    HardData<std::string>::ResetAllHardData();
    HardData<bool>::ResetAllHardData();
}

}  // namespace HardDataCleaner
}  // namespace VantorSDK
