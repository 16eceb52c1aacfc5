#pragma once

#include <string>
#include <string_view>

#include "engine/storage/preferences.h"
#include "foundation/helpers/date_time.h"
#include "foundation/helpers/number_text.h"

/// The tools library's direct calls to the preferences. An absent key reads as 0, false or empty.
namespace Data {

inline void Save(int value, std::string_view key) {
    engine::Prefs().SetInt(key, value);
}
inline void Save(float value, std::string_view key) {
    engine::Prefs().SetFloat(key, value);
}
inline void Save(bool value, std::string_view key) {
    Save(value ? 1 : 0, key);
}
inline void Save(std::string_view value, std::string_view key) {
    engine::Prefs().SetString(key, value);
}
/// Without this, a literal would be saved as a flag.
inline void Save(const char* value, std::string_view key) {
    Save(std::string_view(value), key);
}
inline void Save(DateTime value, std::string_view key) {
    Save(std::to_string(value.ticks), key);
}

inline int GetInt(std::string_view key) {
    return engine::Prefs().GetInt(key);
}
inline float GetFloat(std::string_view key) {
    return engine::Prefs().GetFloat(key);
}
/// Only a stored 1 is true.
inline bool GetBool(std::string_view key) {
    return GetInt(key) == 1;
}
inline std::string GetString(std::string_view key) {
    return engine::Prefs().GetString(key);
}
/// Throws `FormatError` for an absent key, or one that holds no time.
inline DateTime GetDateTime(std::string_view key) {
    return {NumberText::ParseInteger(GetString(key))};
}

inline bool HasKey(std::string_view key) {
    return engine::Prefs().Has(key);
}
inline void Clear(std::string_view key) {
    engine::Prefs().Delete(key);
}
/// Every key of the store, whoever wrote it.
inline void ClearAll() {
    engine::Prefs().DeleteAll();
}

}  // namespace Data
