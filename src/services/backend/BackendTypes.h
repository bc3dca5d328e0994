#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

using ServerTime = std::chrono::sys_time<std::chrono::milliseconds>;
/// Tells a service the time. It may be called from the send queue's thread.
using ServerClock = std::function<ServerTime()>;

enum class FederationType { Google = 0, GameServices = 1 };
enum class AccountKind { Guest = 0, Custom = 1, Federated = 2 };
enum class PostType { Admin };
enum class CountryCode { SouthKorea = 21, UnitedStates = 55 };

struct UserInfo {
    std::string gamerId;
    std::string nickname;
    AccountKind kind = AccountKind::Guest;
};

/// A user's one row of a table: column name to text.
using TableRow = std::map<std::string, std::string>;

struct RowUpdate {
    std::string table;
    TableRow columns;
};

/// What one save writes, all or nothing. Mail and purchases are settled in the same write as the
/// records that hold what they granted, so neither can be lost or paid twice.
struct SaveTransaction {
    std::vector<RowUpdate> updates;
    std::vector<std::string> receivedPosts;
    std::vector<std::string> redeemedPurchases;
};

struct ChartListing {
    std::string chartName;
    std::string selectedChartFileId;
};

struct MailItem {
    static constexpr const char* ItemChart = "Item_info";

    std::string index;
    int itemCount = 0;
    std::string chartName = ItemChart;
};

struct Mail {
    std::string title;
    std::string content;
    std::string inDate;         ///< the mail's id
    std::string expirationDate; ///< "2027-03-01T12:00:00.000Z"
    std::vector<MailItem> items;
};

/// A leaderboard, and the per-user table that holds the rows it ranks.
struct Leaderboard {
    std::string id;
    std::string table;
    std::string scoreColumn;
};

struct RankEntry {
    int rank = 0;
    TableRow columns;
};

using GameLogParameters = std::vector<std::pair<std::string, std::variant<int, std::string>>>;
