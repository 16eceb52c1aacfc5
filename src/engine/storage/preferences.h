#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceFile;

/// The key-value store that outlives the process. Reads come from memory; the engine commits each frame's
/// changes as one transaction, so they are saved together or not at all.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string>;

    /// A damaged file is set aside, with a warning, for the copy from the last good start. Throws
    /// `std::runtime_error` when another game is using the folder, or the file may not be read.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    /// A key that is absent, or holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool Has(std::string_view key) const;
    void Delete(std::string_view key);
    void DeleteAll();

    /// Saves what has changed. It never throws: after a failure the changes wait for a later call.
    void Commit();

private:
    void Set(std::string_view key, Value value);
    void Save();

    std::unique_ptr<PreferenceFile> file;
    Values values;
    Keys changed;
    bool allDeleted = false;
    bool failing = false;
    int commitsUntilRetry = 0;
};

/// The running engine's store.
Preferences& Prefs();

}  // namespace engine
