#include "engine/storage/backend/preference_file.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/backend/disk_watch.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The length at which the write-ahead log is folded into the file.
constexpr int kLongLogPages = 1000;

/// The longest that commits wait to be folded into the file, which is what a loss of power can cost.
constexpr std::chrono::seconds kFoldEvery(10);

/// The one table that this store makes, as SQLite keeps its statement.
constexpr const char* kTable = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)";

/// How long a commit waits for another program's lock: a few frames. One that lasts longer is tried again
/// at later frames.
constexpr std::chrono::milliseconds kFrameWait(50);

/// How long the read at the start waits for another program's lock.
constexpr std::chrono::milliseconds kStartWait(2000);

/// The files that SQLite keeps beside a database: its write-ahead log, the index of that log, and the
/// journal of a writer that does not keep a log.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

fs::path Beside(const fs::path& database, const char* suffix) {
    return database.string() + suffix;
}

/// Nothing for what this store cannot have written: a blob, a null, a number out of range.
std::optional<Preferences::Value> ColumnValue(const Database::Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row.get(), column);
            if (!std::in_range<int>(number)) return std::nullopt;
            return static_cast<int>(number);
        }
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(row.get(), column);
            if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max())
                return std::nullopt;
            return static_cast<float>(number);
        }
        case SQLITE_TEXT: return ColumnText(row, column);
        default: return std::nullopt;
    }
}

void Bind(const Database::Statement& statement, int index, int number) {
    sqlite3_bind_int(statement.get(), index, number);
}
void Bind(const Database::Statement& statement, int index, float number) {
    sqlite3_bind_double(statement.get(), index, number);
}
void Bind(const Database::Statement& statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// Whether the file holds the one table that this store makes, and nothing else that SQLite does not keep.
bool HasOwnSchema(Database& database) {
    const auto objects = database.Prepare(
        "SELECT count(*) = 1 AND sum(type = 'table' AND name = 'preferences' AND sql = ?) = 1 "
        "FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    sqlite3_bind_text(objects.get(), 1, kTable, -1, SQLITE_STATIC);
    return database.Step(objects) && sqlite3_column_int(objects.get(), 0) == 1;
}

struct Reading {
    Preferences::Values values;
    bool isForeign = false;  ///< The schema is not this store's, and is to be replaced.
};

/// Reads a table of another schema as it was written: each key's last row in the order of writing.
Database::Statement RowsInOrderOfWriting(Database& database) {
    try {
        return database.Prepare("SELECT key, value FROM preferences ORDER BY rowid");
    } catch (const DatabaseError&) {
        // A table without row ids has a primary key, and so one row for each key.
        return database.Prepare("SELECT key, value FROM preferences");
    }
}

Reading ReadValues(Database& database) {
    if (database.Ask("PRAGMA integrity_check(1)") != "ok") {
        throw DatabaseError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
    }
    if (database.Ask("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'")
            .empty()) {
        throw DatabaseError(SQLITE_ERROR, "there is no table of preferences");
    }
    Reading reading{.isForeign = !HasOwnSchema(database)};
    const auto rows = reading.isForeign ? RowsInOrderOfWriting(database)
                                        : database.Prepare("SELECT key, value FROM preferences");
    while (database.Step(rows)) {
        if (sqlite3_column_type(rows.get(), 0) == SQLITE_NULL) continue;
        std::string key = ColumnText(rows, 0);
        if (auto value = ColumnValue(rows, 1)) {
            reading.values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            reading.values.erase(key);
        }
    }
    return reading;
}

/// Drops whatever the file holds beside what SQLite keeps, triggers and views first, so that none of it acts.
void DropEverything(Database& database) {
    std::vector<std::string> statements;
    const auto objects = database.Prepare(
        "SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY type = 'table', type = 'index'");
    while (database.Step(objects)) {
        const std::string type = ColumnText(objects, 0);
        if (type != "table" && type != "index" && type != "view" && type != "trigger") continue;
        const std::unique_ptr<char, decltype(&sqlite3_free)> drop(
            sqlite3_mprintf("DROP %s IF EXISTS \"%w\"", type.c_str(), ColumnText(objects, 1).c_str()),
            sqlite3_free);
        statements.emplace_back(drop.get());
    }
    for (const std::string& statement : statements) database.Execute(statement.c_str());
}

/// Whether the disk refused what SQLite writes beside the file: a folder that may only be read, a full disk.
bool IsMaterialError(const DatabaseError& error) {
    return !error.IsDamage() && !error.IsBusy();
}

/// Runs `read` on the file as SQLite reads it, with a hot journal rolled back and a log taken in, beside
/// other readers. Where the disk does not let SQLite make the files that it keeps beside it (a folder that
/// may only be read, a full disk), it reads them without locks, or the file's bytes when it stands alone.
template <class Read>
auto ReadAsItIs(const fs::path& path, Read&& read) {
    try {
        Database database(path, Database::Access::Existing);
        database.WaitForLocks(kStartWait);
        return read(database);
    } catch (const DatabaseError& error) {
        if (!IsMaterialError(error)) throw;
        const bool standsAlone = std::ranges::none_of(
            kSideFiles, [&](const char* suffix) { return fs::exists(Beside(path, suffix)); });
        if (!standsAlone) {
            Database database(path, Database::Access::Unlocked);
            return read(database);
        }
        const std::optional<std::string> bytes = ReadFile(path);
        if (!bytes) throw;
        Database database = Database::FromImage(*bytes);
        return read(database);
    }
}

/// Renames the file and what lies beside it to names that are still free, and returns the file's.
fs::path SetAside(const fs::path& path) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fs::path(path).replace_extension(fmt::format("damaged-{}.db", number));
    }
    // The file goes first: a start that finds it gone goes on from the copy, and drops what it left.
    fs::rename(path, aside);
    disk::Tell(disk::Change::Rename, aside);
    for (const char* suffix : kSideFiles) {
        if (!fs::exists(Beside(path, suffix))) continue;
        fs::rename(Beside(path, suffix), Beside(aside, suffix));
        disk::Tell(disk::Change::Rename, Beside(aside, suffix));
    }
    SyncFolderOf(path);
    return aside;
}

/// Removes what a file that is gone left beside it, which SQLite would take for the new file's.
void RemoveLeftovers(const fs::path& path) {
    bool removed = false;
    for (const char* suffix : kSideFiles) {
        if (!fs::remove(Beside(path, suffix))) continue;
        disk::Tell(disk::Change::Remove, Beside(path, suffix));
        removed = true;
    }
    if (removed) SyncFolderOf(path);
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open " + folder.string());
    // A file system that knows no locks fails in other ways, and is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("The game is already running with the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

PreferenceFile::PreferenceFile(const fs::path& folder)
    : lock(folder),
      path(folder / "preferences.db"),
      backupPath(folder / "preferences.backup.db"),
      patience(kFrameWait) {}

PreferenceFile::~PreferenceFile() {
    if (folding.valid()) folding.wait();
    if (writer) sqlite3_db_config(writer->Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

PreferenceFile::Content PreferenceFile::Load() {
    if (!fs::exists(path)) {
        if (!fs::exists(backupPath)) return {};
        return Restore(fmt::format("{} is missing", path.string()));
    }
    try {
        return ReadAndBackUp();
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) return Recover(error);
        throw std::runtime_error(fmt::format("Cannot read {}: {}", path.string(), error.what()));
    }
}

PreferenceFile::Content PreferenceFile::ReadAndBackUp() {
    return ReadAsItIs(path, [&](Database& database) -> Content {
        // One transaction, so that the copy is of the values that were read.
        database.Execute("BEGIN");
        // The table comes with the first values: without it, either nothing was ever saved or all was lost.
        if (!fs::exists(backupPath) && database.Ask("SELECT name FROM sqlite_schema").empty()) return {};

        Reading reading = ReadValues(database);
        try {
            const std::string image = database.Image();
            if (ReadFile(backupPath) != image) WriteFile(backupPath, image);
        } catch (const std::system_error&) {
            // The older copy stays, and the first commit will tell of the disk.
        } catch (const DatabaseError&) {
            // Short of memory for the image of the file: the older copy stays.
        }
        schemaToReplace = reading.isForeign;
        return {std::move(reading.values), reading.isForeign};
    });
}

PreferenceFile::Content PreferenceFile::Recover(const DatabaseError& damage) {
    std::string report = fmt::format("{} is damaged ({})", path.string(), damage.what());
    if (!ReadBackup()) {
        report += SetAsideReport();
        log::Warning("{}; there is no good copy, so the game starts afresh.", report);
        return {};
    }
    return Restore(report + SetAsideReport());
}

std::string PreferenceFile::SetAsideReport() {
    try {
        return fmt::format(" and was set aside as {}", SetAside(path).filename().string());
    } catch (const fs::filesystem_error& error) {
        return fmt::format(" and cannot be set aside ({})", error.code().message());
    }
}

std::optional<PreferenceFile::Content> PreferenceFile::ReadBackup() const {
    const std::optional<std::string> bytes = ReadFile(backupPath);
    if (!bytes) return std::nullopt;
    try {
        Database backup = Database::FromImage(*bytes);
        Reading reading = ReadValues(backup);
        return Content{std::move(reading.values), reading.isForeign};
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

PreferenceFile::Content PreferenceFile::Restore(const std::string& report) {
    std::optional<Content> content = ReadBackup();
    if (!content) {
        log::Warning("{}; there is no good copy, so the game starts afresh.", report);
        return {};
    }
    log::Warning("{}; going on from the last good start.", report);
    if (fs::exists(path)) {
        // The damaged file could not be set aside: the values wait in memory for a disk that takes them.
        content->isUnsaved = true;
        return *std::move(content);
    }
    try {
        RemoveLeftovers(path);
        WriteFile(path, ReadFile(backupPath).value());
        schemaToReplace = content->isUnsaved;
    } catch (const std::exception&) {
        // The first commit that the disk takes writes the values into a new file.
        content->isUnsaved = true;
    }
    return *std::move(content);
}

void PreferenceFile::Write(const Preferences::Values& values, const Preferences::Keys& changed,
                           bool replaceAll) {
    try {
        if (!writer) OpenForWriting();
        writer->Execute("BEGIN IMMEDIATE");
        if (schemaToReplace) DropEverything(*writer);
        writer->Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
        if (replaceAll) writer->Execute("DELETE FROM preferences");
        const auto store = writer->Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
        const auto erase = writer->Prepare("DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            const auto& statement = found == values.end() ? erase : store;
            Bind(statement, 1, key);
            if (found != values.end())
                std::visit([&](const auto& value) { Bind(store, 2, value); }, found->second);
            writer->Step(statement);
        }
        writer->Execute("COMMIT");
        schemaToReplace = false;
    } catch (const DatabaseError&) {
        // Closing rolls the transaction back; and a connection that began on a read-only disk would stay
        // read-only.
        writer.reset();
        throw;
    }
}

void PreferenceFile::WaitLonger(std::chrono::milliseconds wait) {
    patience = wait;
    if (writer) writer->WaitForLocks(patience);
}

void PreferenceFile::OpenForWriting() {
    writer.emplace(path, Database::Access::Create);
    writer->WaitForLocks(patience);
    writer->Execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
    lastFold = std::chrono::steady_clock::now();
    const auto afterCommit = [](void* self, sqlite3*, const char*, int logPages) {
        auto& file = *static_cast<PreferenceFile*>(self);
        file.hasUnfolded = true;
        if (logPages >= kLongLogPages) file.FoldLogInBackground();
        return SQLITE_OK;
    };
    sqlite3_wal_hook(writer->Handle(), afterCommit, this);
}

void PreferenceFile::FoldIfDue() {
    if (hasUnfolded && std::chrono::steady_clock::now() - lastFold >= kFoldEvery) FoldLogInBackground();
}

void PreferenceFile::FoldLogInBackground() {
    if (folding.valid() && folding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
    lastFold = std::chrono::steady_clock::now();
    hasUnfolded = false;
    // What this throws is dropped with the future: the log stays whole, and the next commit tries again.
    folding = std::async(std::launch::async, [file = path] {
        Database(file, Database::Access::Existing)
            .Execute("PRAGMA synchronous = NORMAL; PRAGMA wal_checkpoint");
    });
}

}  // namespace engine
