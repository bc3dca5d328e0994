#pragma once

#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"
#include "engine/base/Parse.h"
#include "server/BackendManager.h"
#include "services/backend/BackendClient.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <iostream>

/// How often a check repeats: `inCi`, unless tools/soak asks for more.
inline int Rounds(int inCi)
{
    const char* asked = std::getenv("SOAK_ROUNDS");
    return asked ? ParseInt(asked) : inCi;
}

/// The number of the first round, so that processes side by side can share a long check.
inline int FirstRound()
{
    const char* asked = std::getenv("SOAK_FIRST_ROUND");
    return asked ? ParseInt(asked) : 0;
}

/// The whole game in a folder that outlasts it, taking `playtest`'s commands.
struct SoakGame {
    /// Without a start it follows the system's clock and saves on a thread, as the players' does.
    SoakGame(const std::filesystem::path& folder, int seed, std::optional<DateTime> start)
        : session({.dataDir = folder,
                      .seed = static_cast<std::uint64_t>(seed),
                      .clockStart = start,
                      .systemLanguage = "en",
                      .headless = true},
              folder, unheard)
    {
        AddAllCommands(commands, session);
        // Minutes of frames pass while the disk writes once, and the title would seem to hang.
        session.afterFrame.Subscribe([start] {
            if (BackendManager& backend = BackendManager::Instance(); !start && !backend.CanSave())
                backend.services.backend.Queue().Flush();
        });
        session.Start();
    }

    /// Throws when a command does not hold, or when the game logs an error.
    void Run(std::initializer_list<std::string_view> lines)
    {
        for (const std::string_view line : lines) {
            try {
                commands.Run(line);
                session.RequireNoErrors();
            } catch (const CommandError& failure) {
                throw CommandError(fmt::format("{}: {}", line, failure.what()));
            }
        }
    }

    std::ostream unheard{nullptr};
    Session session;
    CommandTable commands;
};

inline DateTime UsualStart()
{
    return DateTime::Parse("2027-01-04T09:00:00Z");
}

/// Each record's stored text, by its name.
using Records = std::map<std::string, std::string>;

/// The signed-in player's records as the game would store them now.
Records LiveRecords();

/// What the folder's one account holds, read without the game's help. Throws when the database
/// fails its integrity check, or when the guest has been given a second account.
inline Records StoredRecords(const std::filesystem::path& folder)
{
    SQLite::Database db(
        (folder / "backend.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (const std::string verdict = db.execAndGet("PRAGMA integrity_check"); verdict != "ok")
        throw std::runtime_error("the database is damaged: " + verdict);
    Records records;
    if (!db.tableExists("cells"))
        return records;
    if (db.execAndGet("SELECT count(*) FROM accounts").getInt() > 1)
        throw std::runtime_error("the guest has a second account");
    SQLite::Statement rows(
        db, "SELECT table_name, value FROM cells WHERE column_name = table_name || 'Data'");
    while (rows.executeStep())
        records[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    return records;
}
