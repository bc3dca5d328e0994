/*
 * Opens a SQLite file in a fixed order: check it without changing it, switch on the settings the
 * connection needs, then create the tables if there are none. What goes wrong on the way is
 * thrown, and ToResult later turns an exception into a result whose storage fault tells callers
 * whether the file is damaged, missing, newer or unwritable.
 */
#include "services/local/Database.h"

#include <sqlite3.h>

namespace {

/// The operator's console may hold the write lock for a moment.
constexpr int BusyTimeoutMs = 5000;

StorageFault FaultOf(const std::exception& error)
{
    if (const auto* storage = dynamic_cast<const StorageError*>(&error))
        return storage->fault;
    if (dynamic_cast<const std::system_error*>(&error))
        return StorageFault::Unwritable;
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    // An exception that is not SQLite's falls through to None, as do codes such as SQLITE_BUSY
    // that say nothing about the state of the file.
    switch (sqlite ? sqlite->getErrorCode() : SQLITE_OK) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return StorageFault::Damaged;
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
        return StorageFault::Unwritable;
    default:
        return StorageFault::None;
    }
}

} // namespace

Database::Database(
    const std::filesystem::path& file, const char* schema, int version, bool mayBeNew)
    : connection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMs)
{
    const auto storedVersion = [this] {
        return connection.execAndGet("PRAGMA user_version").getInt();
    };
    // Until the file has passed its checks, not even closing it may write to it.
    sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (storedVersion() > version)
        throw StorageError(
            StorageFault::Newer, file.string() + " was written by a newer version of the game");
    if (connection.execAndGet("PRAGMA quick_check(1)").getString() != "ok")
        throw StorageError(StorageFault::Damaged, file.string() + " is damaged");
    if (storedVersion() == 0 && !mayBeNew)
        throw StorageError(StorageFault::Damaged, file.string() + " holds nothing");
    sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // Switching to WAL writes to the file, so it waits for the checks. SQLite ignores foreign_keys
    // inside a transaction, so it has to come before Begin.
    connection.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON");
    if (storedVersion() == version)
        return;
    auto transaction = Begin();
    // Asked again under the write lock, since another process may have created the tables in the
    // meantime. Tables and version are committed together, so a crash leaves either both or
    // neither.
    if (storedVersion() == 0) {
        connection.exec(schema);
        connection.exec("PRAGMA user_version=" + std::to_string(version));
    }
    transaction.commit();
}

BackendResult ToResult(const std::exception& error)
{
    return {Status::ServerError, BackendFailure::Server, error.what(), FaultOf(error)};
}
