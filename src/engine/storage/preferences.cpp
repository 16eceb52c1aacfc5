#include "engine/storage/preferences.h"

namespace engine {
namespace {

template <class T, class Table>
const T* Find(const Table& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences(const std::filesystem::path&) {}
Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(values, key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    values[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    values[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}

bool Preferences::Has(std::string_view key) const {
    return values.contains(key);
}

void Preferences::Delete(std::string_view key) {
    values.erase(std::string(key));
}

void Preferences::DeleteAll() {
    values.clear();
}

void Preferences::Commit() {}

}  // namespace engine
