/*
 * Describes the SQLite file backend.db and opens it. Open prepares the folder, decides from
 * hasAccounts whether a missing or blank file is acceptable, and passes on to OpenFile, which
 * builds a Database with the tables and version given here. The Database constructor does the
 * checking and creates the tables. ReadConfig and ReadRow then work on a connection opened that
 * way.
 */
#include "services/local/BackendSchema.h"

#include "services/local/DataFolder.h"
#include "services/local/Database.h"

namespace BackendSchema {
namespace {

// Stored in the file's user_version, where 0 stands for a file without tables. A file with a
// higher number is refused.
constexpr int Version = 1;

// A player's row is spread over cells, one per column: a row of three columns takes three cells
// with the same account and table_name. The primary key there is what lets a write replace a
// single value. Deleting an account takes its cells, purchases, mail, scores and logs along, but
// only on connections that have foreign_keys switched on.
constexpr const char* Tables = R"sql(
CREATE TABLE config(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    gamer_id TEXT UNIQUE,
    kind INTEGER NOT NULL,
    login TEXT NOT NULL, -- the custom id, or the hash of the guest's secret or of the identity
    password_hash TEXT,
    token_hash TEXT UNIQUE,
    nickname TEXT UNIQUE COLLATE NOCASE,
    country INTEGER,
    push_token_hash TEXT,
    night_push INTEGER NOT NULL DEFAULT 0,
    UNIQUE(kind, login));
CREATE TABLE cells(
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    table_name TEXT NOT NULL,
    column_name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY(account, table_name, column_name));
CREATE TABLE redeemed_purchases(
    transaction_id TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE);
CREATE TABLE charts(
    name TEXT PRIMARY KEY,
    file_id TEXT NOT NULL UNIQUE,
    contents TEXT NOT NULL);
CREATE TABLE mail(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    expires INTEGER NOT NULL);
CREATE TABLE mail_items(
    mail INTEGER NOT NULL REFERENCES mail ON DELETE CASCADE,
    position INTEGER NOT NULL,
    chart TEXT NOT NULL,
    item TEXT NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY(mail, position));
CREATE TABLE scores(
    reached INTEGER PRIMARY KEY AUTOINCREMENT, -- orders equal scores
    board TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    score INTEGER NOT NULL,
    UNIQUE(board, account));
CREATE TABLE game_logs(
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    time INTEGER NOT NULL,
    type TEXT NOT NULL,
    parameters TEXT NOT NULL);
)sql";

} // namespace

std::filesystem::path File(const std::filesystem::path& dataFolder)
{
    return dataFolder / "backend.db";
}

std::unique_ptr<Database> Open(const std::filesystem::path& dataFolder, bool hasAccounts)
{
    // The records, and the logs of what the player did, are nobody else's to read.
    DataFolder::KeepPrivate(dataFolder);
    const std::filesystem::path file = File(dataFolder);
    // A key without its file: the progress it opens is gone, perhaps only for now, as when a
    // backup was put back in part. Nothing new may take its place unless the player says so.
    if (hasAccounts && !std::filesystem::exists(file))
        throw StorageError(StorageFault::Missing,
            file.string() + " is missing, although this device has signed in before");
    // With hasAccounts set, a file that exists but has no tables is reported as damaged instead of
    // being filled with new ones.
    return OpenFile(file, !hasAccounts);
}

std::unique_ptr<Database> OpenFile(const std::filesystem::path& file, bool mayBeNew)
{
    // Each call opens a connection of its own, so two calls with ":memory:" give two separate,
    // empty databases.
    return std::make_unique<Database>(file, Tables, Version, mayBeNew);
}

std::optional<std::string> ReadConfig(Database& db, const char* key)
{
    auto query = db.Query("SELECT value FROM config WHERE key = ?", key);
    // A key that is absent gives nullopt, which callers can tell from a key stored with an empty
    // value.
    if (!query.executeStep())
        return std::nullopt;
    return query.getColumn(0).getString();
}

TableRow ReadRow(Database& db, std::int64_t account, const std::string& table)
{
    auto query =
        db.Query("SELECT column_name, value FROM cells WHERE account = ? AND table_name = ?",
            account, table);
    TableRow row;
    // Each cell becomes one entry; the primary key of cells rules out two values for the same
    // column.
    while (query.executeStep())
        row[query.getColumn(0).getString()] = query.getColumn(1).getString();
    return row;
}

} // namespace BackendSchema
