#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

namespace engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const char* message) : std::runtime_error(message), code(code) {}

    /// Whether the fault is in what the file holds, rather than in the disk under it.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    /// Whether another program holds a lock that this one waited for in vain.
    bool IsBusy() const { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

private:
    int code;
};

/// A connection to an SQLite file. Whatever fails throws `DatabaseError`. Closing it rolls back an open
/// transaction and leaves the write-ahead log as it is.
class Database {
public:
    enum class Access {
        Create,    ///< Read and write; the file is made if it is missing.
        Existing,  ///< Read, and write if the disk allows.
        /// Read only, with no locks and with the index of the write-ahead log in memory, for a disk that
        /// cannot take the files beside the database. It cannot tell that another program is writing.
        Unlocked,
    };

    struct Release {
        void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    Database(const std::filesystem::path& path, Access access);

    /// A database in memory, read from the bytes of a file, that writes nowhere.
    static Database FromImage(std::string bytes);

    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    /// Runs the statement up to its next row, and tells whether there is one.
    bool Step(const Statement& statement);
    /// The first value that a query gives, as text; empty when it gives none.
    std::string Ask(const char* sql);

    /// How long a statement waits for another program's lock before it fails as busy.
    void WaitForLocks(std::chrono::milliseconds patience);

    /// The whole database as the bytes of a file.
    std::string Image();

    sqlite3* Handle() const { return connection.get(); }

private:
    Database() = default;
    void Check(int result) const;

    std::unique_ptr<sqlite3, Release> connection;
};

/// A column of the statement's current row, zero bytes included.
std::string ColumnText(const Database::Statement& statement, int column);

}  // namespace engine
