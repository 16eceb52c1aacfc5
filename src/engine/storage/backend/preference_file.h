#pragma once

#include <filesystem>
#include <future>
#include <optional>

#include "engine/storage/backend/database.h"
#include "engine/storage/preferences.h"

namespace engine {

/// Keeps other processes out of a folder for as long as it lives, or the process does.
class FolderLock {
public:
    /// Throws `std::runtime_error` when the folder is taken or cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

/// `preferences.db`, and the copy of it from the last good start.
///
/// A write only appends to the write-ahead log, whose checksums make a torn end harmless, and so need not
/// wait for the disk. Folding the log into the file must wait, and is left to another thread and to the exit.
class PreferenceFile {
public:
    struct Content {
        Preferences::Values values;
        bool isFromBackup = false;  ///< If so, the values are still to be written.
    };

    explicit PreferenceFile(const std::filesystem::path& folder);
    ~PreferenceFile();

    /// Throws `std::runtime_error` when a file that may well be sound cannot be read.
    Content Load();

    /// Saves the values of the changed keys in one transaction; a key without a value is deleted. With
    /// `replaceAll`, so is every other key. Throws `DatabaseError`, having saved nothing, when it cannot.
    void Write(const Preferences::Values& values, const Preferences::Keys& changed, bool replaceAll);

    const std::filesystem::path& Path() const { return path; }

private:
    Preferences::Values ReadAndBackUp();
    Content Recover(const DatabaseError& damage);
    void OpenForWriting();
    void FoldLogInBackground();

    FolderLock lock;
    std::filesystem::path path;
    std::filesystem::path backupPath;
    std::optional<Database> writer;
    std::future<void> folding;
};

}  // namespace engine
