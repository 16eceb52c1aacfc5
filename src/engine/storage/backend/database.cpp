/*
 * Opens SQLite databases by path or from an image in memory, and turns the failures it checks for
 * into `DatabaseError`. Both ways of opening give the handle to `connection` before checking the
 * result, because SQLite can hand one out even when opening fails: it must be closed, and it holds
 * the message. `Prepare` then makes a statement, `Step` moves it row by row, and `ColumnText`
 * copies a value out of the current row.
 */
#include "engine/storage/backend/database.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace engine {
namespace {

// Escapes every byte but letters and digits, since a `?`, `#` or `%` in a path would change how
// the URI is read: `/a b.db` becomes `file:%2Fa%20b%2Edb`.
std::string UriOf(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path.string()) {
        uri += std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return uri;
}

const char* QueryFor(Database::Access access) {
    switch (access) {
        case Database::Access::Create: return "?mode=rwc";
        case Database::Access::Existing: return "?mode=rw";
        case Database::Access::Unlocked: break;
    }
    return "?mode=ro&vfs=unix-none";
}

/// Bytes 18 and 19 of a file's header: 2 when it keeps a write-ahead log, which a database in memory cannot.
constexpr std::size_t kFormatBytes = 18;

}  // namespace

Database::Database(const std::filesystem::path& path, Access access) {
    const std::string uri = UriOf(path) + QueryFor(access);
    sqlite3* opened = nullptr;
    // The flags grant the most that any access asks for, as the URI's mode can narrow them but not
    // widen them.
    const int result = sqlite3_open_v2(uri.c_str(), &opened,
                                       SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.reset(opened);
    Check(result);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Without locks, the mode takes none either; it keeps the log's index in memory, not in a file.
    if (access == Access::Unlocked) Execute("PRAGMA locking_mode = EXCLUSIVE");
}

Database Database::FromImage(std::string bytes) {
    Database database;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
    database.connection.reset(opened);
    database.Check(result);
    if (bytes.size() > kFormatBytes + 1 && bytes[kFormatBytes] == 2 && bytes[kFormatBytes + 1] == 2) {
        bytes[kFormatBytes] = bytes[kFormatBytes + 1] = 1;
    }
    // A request for zero bytes returns null, which would pass for a lack of memory.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(std::max<std::size_t>(bytes.size(), 1)));
    if (!copy) throw DatabaseError(SQLITE_NOMEM, sqlite3_errstr(SQLITE_NOMEM));
    std::ranges::copy(bytes, copy);
    // SQLite owns the copy from here on and frees it even if this call fails, so it must come from
    // SQLite's own allocator.
    database.Check(sqlite3_deserialize(opened, "main", copy, std::ssize(bytes), std::ssize(bytes),
                                       SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
    return database;
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(Handle(), sql, nullptr, nullptr, nullptr));
}

Database::Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(Handle(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool Database::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Check(result);
    // Rewinds the finished statement, so that it can be bound and run again.
    sqlite3_reset(statement.get());
    return false;
}

std::string Database::Ask(const char* sql) {
    const Statement query = Prepare(sql);
    return Step(query) ? ColumnText(query, 0) : std::string();
}

void Database::WaitForLocks(std::chrono::milliseconds patience) {
    sqlite3_busy_timeout(Handle(), static_cast<int>(patience.count()));
}

std::string Database::Image() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(Handle(), "main", &size, 0), sqlite3_free);
    if (!bytes) throw DatabaseError(SQLITE_NOMEM, sqlite3_errstr(SQLITE_NOMEM));
    return {bytes.get(), bytes.get() + size};
}

// Must follow the failed call directly, since a later call on the connection can replace the
// message.
void Database::Check(int result) const {
    if (result != SQLITE_OK) throw DatabaseError(result, sqlite3_errmsg(Handle()));
}

std::string ColumnText(const Database::Statement& statement, int column) {
    // The text is asked for before its length, because a conversion can change the length: the
    // integer 42 becomes two bytes.
    const unsigned char* text = sqlite3_column_text(statement.get(), column);
    return {text, text + sqlite3_column_bytes(statement.get(), column)};
}

}  // namespace engine
