#include "engine/storage/backend/database.h"

#include <cctype>

#include <fmt/format.h>

namespace engine {
namespace {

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
        case Database::Access::Frozen: break;
    }
    return "?mode=ro&immutable=1";
}

}  // namespace

Database::Database(const std::filesystem::path& path, Access access) {
    const std::string uri = UriOf(path) + QueryFor(access);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened,
                                       SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.reset(opened);
    Check(result);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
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
    sqlite3_reset(statement.get());
    return false;
}

std::string Database::Ask(const char* sql) {
    const Statement query = Prepare(sql);
    return Step(query) ? ColumnText(query, 0) : std::string();
}

std::string Database::Image() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(Handle(), "main", &size, 0), sqlite3_free);
    if (!bytes) throw DatabaseError(SQLITE_NOMEM, sqlite3_errstr(SQLITE_NOMEM));
    return {bytes.get(), bytes.get() + size};
}

void Database::Check(int result) const {
    if (result != SQLITE_OK) throw DatabaseError(result, sqlite3_errmsg(Handle()));
}

std::string ColumnText(const Database::Statement& statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement.get(), column);
    return {text, text + sqlite3_column_bytes(statement.get(), column)};
}

}  // namespace engine
