#pragma once

#include "services/backend/BackendResult.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <map>
#include <span>
#include <stdexcept>

/// A database file that cannot be used as it is.
struct StorageError : std::runtime_error {
    StorageError(StorageFault fault, const std::string& text) : runtime_error(text), fault(fault) {}
    StorageFault fault;
};

/// One connection to a SQLite file whose commits survive a crash or a power cut. Values reach SQL
/// only as bound parameters. Failures are thrown.
class Database {
public:
    /// Creates `schema` in a new file, unless `mayBeNew` is false: then a file without it counts as
    /// damaged. A damaged file, or one with a later `version`, is left alone.
    Database(
        const std::filesystem::path& file, const char* schema, int version, bool mayBeNew = true);

    /// A statement ready to step through.
    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values)
    {
        SQLite::Statement statement(connection, sql);
        [[maybe_unused]] int position = 0;
        (statement.bind(++position, values), ...);
        return statement;
    }

    /// Returns how many rows changed.
    template <class... Values>
    int Run(const char* sql, const Values&... values)
    {
        return Query(sql, values...).exec();
    }

    template <class... Values>
    bool Exists(const char* sql, const Values&... values)
    {
        return Query(sql, values...).executeStep();
    }

    /// Rolls back unless it is committed.
    SQLite::Transaction Begin()
    {
        return SQLite::Transaction(connection, SQLite::TransactionBehavior::IMMEDIATE);
    }
    std::int64_t LastInsertId() const { return connection.getLastInsertRowid(); }

    /// Copies into `tables` of this file, which must be empty, the rows of the same tables of the
    /// damaged file `from` that can still be read, and then drops each row that has lost what it
    /// refers to. `from` is only read. Returns how many rows of each table were kept.
    std::map<std::string, int> Salvage(
        const std::filesystem::path& from, std::span<const char* const> tables);

private:
    SQLite::Database connection;
};

/// The result that stands for an exception thrown while storage was in use.
BackendResult ToResult(const std::exception& error);
