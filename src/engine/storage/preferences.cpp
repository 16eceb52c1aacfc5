/*
 * Keeps the preferences in a map in memory and writes out only what differs. Setters and deletions
 * alter the map at once and note the key in `changed`, where a key that `values` no longer holds
 * stands for a deletion. Save hands both to the file and forgets the changes only once the write
 * has succeeded, so those of a failed save go along with the next try.
 */
#include "engine/storage/preferences.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/storage/backend/preference_file.h"

namespace engine {
namespace {

/// Spares a failing disk, and the frames, an attempt at every commit.
constexpr int kCommitsBetweenRetries = 30;

/// How long the commit at the exit waits for another program's lock.
constexpr std::chrono::milliseconds kLastWait(2000);

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

// Content that the file reports as unsaved is written out in full: each loaded key counts as
// changed, on top of a deletion of everything. A `DatabaseError` in that write does not stop the
// construction.
Preferences::Preferences(const std::filesystem::path& folder)
    : file(std::make_unique<PreferenceFile>(folder)) {
    PreferenceFile::Content content = file->Load();
    values = std::move(content.values);
    if (!content.isUnsaved) return;
    for (const auto& [key, value] : values) changed.insert(key);
    allDeleted = true;
    Save();
}

Preferences::~Preferences() {
    if (!failing) return;
    // Nothing waits for the last commit, which may wait for a lock as long as a player would.
    file->WaitLonger(kLastWait);
    Save();
}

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
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::Has(std::string_view key) const {
    return values.contains(key);
}

void Preferences::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void Preferences::DeleteAll() {
    values.clear();
    // The flag covers these keys. One set afterwards is noted anew and so is saved on top of the
    // deletion.
    changed.clear();
    allDeleted = true;
}

void Preferences::Commit() {
    file->FoldIfDue();
    // A failure sets the counter to 30, so the next 29 commits return here and the thirtieth tries
    // again.
    if (failing && --commitsUntilRetry > 0) return;
    Save();
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // The type counts too: float 1.0 in place of int 1 is a change.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void Preferences::Save() {
    if (changed.empty() && !allDeleted) return;
    try {
        file->Write(values, changed, allDeleted);
        changed.clear();
        allDeleted = false;
        failing = false;
    } catch (const DatabaseError& error) {
        commitsUntilRetry = kCommitsBetweenRetries;
        // Only the first failure in a row is logged; a successful save arms the message again.
        if (std::exchange(failing, true)) return;
        log::Error("Cannot save to {} ({}); the game will keep trying.", file->Path().string(), error.what());
    }
}

}  // namespace engine
