#pragma once

#include "services/backend/BackendTypes.h"

#include <filesystem>
#include <memory>
#include <optional>

class Database;

/// The layout of the embedded backend's file, shared by the game and the operator's console.
namespace BackendSchema {

inline constexpr const char* MaintenanceKey = "maintenance";
inline constexpr const char* LatestVersionKey = "latest_version";
/// Followed by an account's id: a rebuild could read none of that account's records.
inline constexpr const char* RecordsLostKey = "records_lost/";

std::filesystem::path File(const std::filesystem::path& dataFolder);
/// `hasAccounts` tells that this device has signed in before, so that the file has to be there, and
/// has to hold the tables.
std::unique_ptr<Database> Open(const std::filesystem::path& dataFolder, bool hasAccounts = false);
/// The same for any file, also ":memory:".
std::unique_ptr<Database> OpenFile(const std::filesystem::path& file, bool mayBeNew = true);

std::optional<std::string> ReadConfig(Database& db, const char* key);
/// Empty when the account has no row in the table.
TableRow ReadRow(Database& db, std::int64_t account, const std::string& table);

/// Times are stored as milliseconds since 1970.
inline std::int64_t Stored(ServerTime time)
{
    return time.time_since_epoch().count();
}

} // namespace BackendSchema
