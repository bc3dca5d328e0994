#include "services/local/BackendRebuild.h"

#include "engine/base/Log.h"
#include "services/local/BackendSchema.h"
#include "services/local/Database.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace BackendRebuild {
namespace {

namespace fs = std::filesystem;

/// In an order in which each row finds what it refers to. The charts are the game's own, and are
/// published again.
constexpr std::array<const char*, 8> KeptTables{"config", "accounts", "cells", "redeemed_purchases",
    "mail", "mail_items", "scores", "game_logs"};

/// SQLite's companions of a database file.
constexpr std::array<const char*, 2> Companions{"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, const char* suffix)
{
    return file.string() + suffix;
}

fs::path Draft(const fs::path& folder)
{
    return WithSuffix(BackendSchema::File(folder), ".rebuilding");
}

/// A draft that is complete; from here on the rebuild is carried through, also after a crash.
fs::path Ready(const fs::path& folder)
{
    return WithSuffix(BackendSchema::File(folder), ".rebuilt");
}

void RemoveWithCompanions(const fs::path& file)
{
    fs::remove(file);
    for (const char* companion : Companions)
        fs::remove(WithSuffix(file, companion));
}

void Sync(const fs::path& path)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0)
        close(descriptor);
    if (!synced)
        throw std::system_error(errno, std::generic_category(), path.string());
}

/// How many accounts of `db` have at least one row.
int AccountsWithRows(Database& db)
{
    auto query = db.Query("SELECT count(DISTINCT account) FROM cells WHERE account IN "
                          "(SELECT id FROM accounts)");
    query.executeStep();
    return query.getColumn(0).getInt();
}

/// The damaged file's name in the folder: the one that it has already, or the first that is free,
/// together with its companions. A log left of an earlier kept file must neither be laid over the
/// new one nor be overwritten by its log.
fs::path KeptName(const fs::path& folder)
{
    const fs::path damaged = BackendSchema::File(folder);
    for (int number = 1;; ++number) {
        const fs::path kept = folder /
            (number == 1 ? std::string("backend-damaged.db")
                         : "backend-damaged-" + std::to_string(number) + ".db");
        if (fs::exists(kept) && fs::exists(damaged) && fs::equivalent(kept, damaged))
            return kept;
        if (!fs::exists(kept) && std::ranges::none_of(Companions, [&](const char* companion) {
                return fs::exists(WithSuffix(kept, companion));
            }))
            return kept;
    }
}

/// Gives `file` the second name `kept` too, unless it has it already or holds nothing.
void Keep(const fs::path& file, const fs::path& kept)
{
    if (!fs::exists(file) || fs::file_size(file) == 0 ||
        (fs::exists(kept) && fs::equivalent(file, kept)))
        return;
    std::error_code noLinks;
    fs::create_hard_link(file, kept, noLinks);
    if (noLinks)
        fs::copy_file(file, kept, fs::copy_options::overwrite_existing);
}

/// Swaps the ready draft in. Each step may be done again.
fs::path Finish(const fs::path& folder)
{
    const fs::path file = BackendSchema::File(folder);
    const fs::path kept = KeptName(folder);
    Keep(file, kept);
    Keep(WithSuffix(file, "-wal"), WithSuffix(kept, "-wal"));
    Sync(folder);
    // The damaged file's log must never be laid over the new one.
    for (const char* companion : Companions)
        fs::remove(WithSuffix(file, companion));
    fs::rename(Ready(folder), file);
    Sync(folder);
    return kept;
}

/// Makes the closed draft the ready one, then swaps it in.
fs::path SwapIn(const fs::path& folder)
{
    // Closing has written the whole file; its companions are gone.
    const fs::path draft = Draft(folder);
    Sync(draft);
    fs::rename(draft, Ready(folder));
    return Finish(folder);
}

} // namespace

int Survey(const fs::path& dataFolder)
{
    const auto scratch = BackendSchema::OpenFile(":memory:");
    scratch->Salvage(BackendSchema::File(dataFolder), KeptTables);
    return AccountsWithRows(*scratch);
}

std::string Run(const fs::path& dataFolder)
{
    const fs::path draft = Draft(dataFolder);
    RemoveWithCompanions(draft);
    {
        const auto rebuilt = BackendSchema::OpenFile(draft);
        const auto kept = rebuilt->Salvage(BackendSchema::File(dataFolder), KeptTables);
        if (AccountsWithRows(*rebuilt) == 0)
            throw StorageError(StorageFault::Damaged, "nothing of the damaged file can be read");
        // An account whose every record was lost is no new player, and must not become one.
        rebuilt->Run("INSERT OR REPLACE INTO config SELECT ? || id, '1' FROM accounts "
                     "WHERE id NOT IN (SELECT account FROM cells)",
            BackendSchema::RecordsLostKey);
        Log::Warning("Rebuilding the saved data: {} accounts and {} rows could still be read",
            kept.contains("accounts") ? kept.at("accounts") : 0,
            kept.contains("cells") ? kept.at("cells") : 0);
    }
    const fs::path kept = SwapIn(dataFolder);
    Log::Warning("The saved data was rebuilt; the damaged file is kept as {}", kept.string());
    return kept.filename().string();
}

std::string SetAside(const fs::path& dataFolder)
{
    const fs::path draft = Draft(dataFolder);
    RemoveWithCompanions(draft);
    BackendSchema::OpenFile(draft);
    const fs::path kept = SwapIn(dataFolder);
    if (fs::exists(kept))
        Log::Warning("New saved data was made; the damaged file is kept as {}", kept.string());
    else
        Log::Warning("New saved data was made in place of an empty file");
    return kept.filename().string();
}

void Resume(const fs::path& dataFolder)
{
    RemoveWithCompanions(Draft(dataFolder));
    if (fs::exists(Ready(dataFolder)))
        Log::Warning("A rebuild of the saved data is finished, the damaged file kept as {}",
            Finish(dataFolder).string());
}

} // namespace BackendRebuild
