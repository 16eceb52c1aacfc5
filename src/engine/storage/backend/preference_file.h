#pragma once

#include <chrono>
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
/// wait for the disk: a loss of power can cost the commits since the log was last folded, never the file.
/// Folding the log into the file waits for the disk, and is left to another thread, at most some seconds
/// after a commit, and to the exit.
///
/// The copy is taken only from a file that was read whole, and a file that is damaged or missing is
/// replaced by the copy before anything else is written, so that a crash at any step of a start leaves
/// either file to go on from.
class PreferenceFile {
public:
    struct Content {
        Preferences::Values values;
        /// If so, the values are still to be written, in place of all that the file holds.
        bool isUnsaved = false;
    };

    explicit PreferenceFile(const std::filesystem::path& folder);
    ~PreferenceFile();

    /// Throws `std::runtime_error` when a file that may well be sound cannot be read.
    Content Load();

    /// Saves the values of the changed keys in one transaction; a key without a value is deleted. With
    /// `replaceAll`, so is every other key. Throws `DatabaseError`, having saved nothing, when it cannot.
    void Write(const Preferences::Values& values, const Preferences::Keys& changed, bool replaceAll);

    /// Folds the log into the file, on another thread, once a commit has waited long enough for the disk.
    void FoldIfDue();

    /// How long commits from now on wait for another program to let go of the file.
    void WaitLonger(std::chrono::milliseconds wait);

    const std::filesystem::path& Path() const { return path; }

private:
    Content ReadAndBackUp();
    Content Recover(const DatabaseError& damage);
    /// Goes on from the copy, which it first writes under the file's name.
    Content Restore(const std::string& report);
    std::optional<Content> ReadBackup() const;
    std::string SetAsideReport();
    void OpenForWriting();
    void FoldLogInBackground();

    FolderLock lock;
    std::filesystem::path path;
    std::filesystem::path backupPath;
    std::optional<Database> writer;
    std::chrono::milliseconds patience;
    /// The file holds tables, views or triggers of another schema, which the next commit drops.
    bool schemaToReplace = false;
    std::future<void> folding;
    std::chrono::steady_clock::time_point lastFold;
    bool hasUnfolded = false;  ///< Commits are in the log that no fold has begun to take in.
};

}  // namespace engine
