#include "engine/storage/backend/preference_file.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The length at which the write-ahead log is folded into the file.
constexpr int kLongLogPages = 1000;

fs::path LogOf(const fs::path& database) {
    return database.string() + "-wal";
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

Preferences::Values ReadValues(Database& database) {
    if (database.Ask("PRAGMA integrity_check(1)") != "ok") {
        throw DatabaseError(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
    }
    Preferences::Values values;
    const auto rows = database.Prepare("SELECT key, value FROM preferences");
    while (database.Step(rows)) {
        if (auto value = ColumnValue(rows, 1)) values.emplace(ColumnText(rows, 0), std::move(*value));
    }
    return values;
}

/// Opens the file without making anything beside it, which a full or read-only disk would refuse.
Database OpenForReading(const fs::path& path) {
    if (!fs::exists(LogOf(path))) return {path, Database::Access::Frozen};
    Database database(path, Database::Access::Existing);
    const bool isWritable = sqlite3_db_readonly(database.Handle(), "main") == 0;
    if (isWritable) database.Execute("PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

/// Renames the file and its log to a name that is still free, and returns that.
fs::path SetAside(const fs::path& path) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fs::path(path).replace_extension(fmt::format("damaged-{}.db", number));
    }
    if (fs::exists(LogOf(path))) fs::rename(LogOf(path), LogOf(aside));
    fs::rename(path, aside);
    return aside;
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
    : lock(folder), path(folder / "preferences.db"), backupPath(folder / "preferences.backup.db") {}

PreferenceFile::~PreferenceFile() {
    if (folding.valid()) folding.wait();
    if (!writer) return;
    sqlite3_exec(writer->Handle(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    sqlite3_db_config(writer->Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

PreferenceFile::Content PreferenceFile::Load() {
    if (!fs::exists(path)) return {};
    try {
        return {ReadAndBackUp()};
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) return Recover(error);
        throw std::runtime_error(fmt::format("Cannot read {}: {}", path.string(), error.what()));
    }
}

Preferences::Values PreferenceFile::ReadAndBackUp() {
    Database database = OpenForReading(path);
    // The table comes with the first values: without it, either nothing was ever saved or all was lost.
    if (!fs::exists(backupPath) && database.Ask("SELECT name FROM sqlite_schema").empty()) return {};

    Preferences::Values values = ReadValues(database);
    try {
        const std::string image = database.Image();
        if (ReadFile(backupPath) != image) WriteFile(backupPath, image);
    } catch (const std::system_error&) {
        // The older copy stays, and the first commit will tell of the disk.
    } catch (const DatabaseError&) {
        // Short of memory for the image of the file: the older copy stays.
    }
    return values;
}

PreferenceFile::Content PreferenceFile::Recover(const DatabaseError& damage) {
    std::string report = fmt::format("{} is damaged ({})", path.string(), damage.what());
    try {
        report += fmt::format(" and was set aside as {}", SetAside(path).filename().string());
    } catch (const fs::filesystem_error& error) {
        report += fmt::format(" and cannot be set aside ({})", error.code().message());
    }

    try {
        Database backup(backupPath, Database::Access::Frozen);
        Content content{ReadValues(backup), true};
        log::Warning("{}; going on from the last good start.", report);
        return content;
    } catch (const DatabaseError&) {
        log::Warning("{}; there is no good copy, so the game starts afresh.", report);
        return {};
    }
}

void PreferenceFile::Write(const Preferences::Values& values, const Preferences::Keys& changed,
                           bool replaceAll) {
    try {
        if (!writer) OpenForWriting();
        writer->Execute("BEGIN; CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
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
    } catch (const DatabaseError&) {
        // A connection that began on a read-only disk would stay read-only.
        writer.reset();
        throw;
    }
}

void PreferenceFile::OpenForWriting() {
    writer.emplace(path, Database::Access::Create);
    writer->Execute("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL");
    const auto afterCommit = [](void* self, sqlite3*, const char*, int logPages) {
        if (logPages >= kLongLogPages) static_cast<PreferenceFile*>(self)->FoldLogInBackground();
        return SQLITE_OK;
    };
    sqlite3_wal_hook(writer->Handle(), afterCommit, this);
}

void PreferenceFile::FoldLogInBackground() {
    if (folding.valid() && folding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
    // What this throws is dropped with the future: the log stays whole, and the next commit tries again.
    folding = std::async(std::launch::async, [file = path] {
        Database(file, Database::Access::Existing)
            .Execute("PRAGMA synchronous = NORMAL; PRAGMA wal_checkpoint");
    });
}

}  // namespace engine
