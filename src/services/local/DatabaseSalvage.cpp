// What can still be read of a damaged file.
#include "services/local/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>

namespace {

using RowId = std::int64_t;
constexpr RowId LastRowId = std::numeric_limits<RowId>::max();

std::vector<std::string> ColumnsOf(SQLite::Database& db, const std::string& table)
{
    SQLite::Statement query(db, fmt::format("SELECT name FROM pragma_table_info('{}')", table));
    std::vector<std::string> columns;
    while (query.executeStep())
        columns.push_back(query.getColumn(0).getString());
    return columns;
}

void BindCopy(SQLite::Statement& statement, int position, const SQLite::Column& value)
{
    switch (value.getType()) {
    case SQLITE_INTEGER:
        statement.bind(position, value.getInt64());
        break;
    case SQLITE_FLOAT:
        statement.bind(position, value.getDouble());
        break;
    case SQLITE_TEXT:
        statement.bind(position, value.getString());
        break;
    case SQLITE_BLOB:
        statement.bind(position, value.getBlob(), value.getBytes());
        break;
    default:
        statement.bind(position);
    }
}

/// The rows of one table of a damaged file in the order of their ids, passing over those that
/// cannot be read. A page that reads as garbage fails every search that lands in it, and none
/// that lands beyond it, which is what the search for the next readable row relies on.
class RowReader {
public:
    RowReader(SQLite::Database& from, const std::string& table, const std::string& columns)
        : from(from), sql(fmt::format("SELECT rowid, {} FROM {} WHERE rowid > ? ORDER BY rowid",
                          columns, table))
    {
    }

    /// Whether the table can be found at all.
    bool Exists()
    {
        try {
            [[maybe_unused]] const SQLite::Statement probe(from, sql);
            return true;
        } catch (const SQLite::Exception&) {
            return false;
        }
    }

    /// Hands each row that can be read to `take`, its columns from 1 on.
    void ForEach(const std::function<void(SQLite::Statement&)>& take)
    {
        for (std::optional<RowId> after = 0; after; after = NextReadable(*after)) {
            SQLite::Statement rows(from, sql);
            rows.bind(1, *after);
            while (Step(rows)) {
                after = rows.getColumn(0).getInt64();
                take(rows);
            }
            if (rows.isDone())
                return;
        }
    }

private:
    /// False at the end, and where the rows cannot be read.
    static bool Step(SQLite::Statement& rows)
    {
        try {
            return rows.executeStep();
        } catch (const SQLite::Exception&) {
            return false;
        }
    }

    /// Whether the first row after `after`, if there is one, can be read.
    bool Reads(RowId after)
    {
        try {
            SQLite::Statement row(from, sql + " LIMIT 1");
            row.bind(1, after);
            row.executeStep();
            return true;
        } catch (const SQLite::Exception&) {
            return false;
        }
    }

    /// The least id past `after` from which the rows read again; none when none does.
    std::optional<RowId> NextReadable(RowId after)
    {
        RowId failing = after;
        RowId step = 1;
        for (;;) {
            if (step > LastRowId - failing)
                return std::nullopt;
            if (Reads(failing + step))
                break;
            failing += step;
            step = step > LastRowId / 2 ? LastRowId : 2 * step;
        }
        RowId reading = failing + step;
        while (reading - failing > 1) {
            const RowId middle = failing + (reading - failing) / 2;
            (Reads(middle) ? reading : failing) = middle;
        }
        return reading;
    }

    SQLite::Database& from;
    std::string sql;
};

} // namespace

std::map<std::string, int> Database::Salvage(
    const std::filesystem::path& from, std::span<const char* const> tables)
{
    SQLite::Database damaged(from.string(), SQLite::OPEN_READONLY);
    // Not even closing may write to it.
    sqlite3_db_config(damaged.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A file cut short still claims the pages that it lost, which SQLite takes for damage before it
    // reads anything, even the pages that are there; allowed to write its schema, it reads them.
    // The file is open to read only, so nothing is written all the same.
    sqlite3_db_config(damaged.getHandle(), SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);

    std::map<std::string, int> kept;
    auto write = Begin();
    for (const std::string table : tables) {
        const std::vector<std::string> columns = ColumnsOf(connection, table);
        const std::string names = fmt::format("{}", fmt::join(columns, ", "));
        std::string marks = "?";
        for (std::size_t column = 1; column < columns.size(); ++column)
            marks += ", ?";
        SQLite::Statement insert(connection,
            fmt::format("INSERT OR IGNORE INTO {}({}) VALUES({})", table, names, marks));
        RowReader rows(damaged, table, names);
        if (!rows.Exists())
            continue; // and what it held is lost
        rows.ForEach([&](SQLite::Statement& row) {
            for (int column = 1; column <= std::ssize(columns); ++column)
                BindCopy(insert, column, row.getColumn(column));
            kept[table] += insert.exec();
            insert.reset();
        });
    }

    // A row whose account, or mail, is lost goes with it.
    for (bool dropped = true; dropped;) {
        dropped = false;
        SQLite::Statement orphans(connection, "PRAGMA foreign_key_check");
        std::vector<std::pair<std::string, RowId>> lost;
        while (orphans.executeStep())
            lost.emplace_back(orphans.getColumn(0).getString(), orphans.getColumn(1).getInt64());
        for (const auto& [table, row] : lost) {
            SQLite::Statement drop(
                connection, fmt::format("DELETE FROM {} WHERE rowid = ?", table));
            drop.bind(1, row);
            if (drop.exec() > 0) {
                --kept[table];
                dropped = true;
            }
        }
    }
    write.commit();
    return kept;
}
