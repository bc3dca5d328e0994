/*
 * Lets an operator send mail, change the backend's configuration and read players' data, straight
 * from the embedded database. A mail starts as text that `FromJson` checks for form; `SendMail`
 * then checks its limits and stores it. `SendMail` does not look items up in the charts, so a
 * caller that wants unknown ones refused runs `CheckItems` first. Methods that take a player find
 * the account through `Account`, which throws when there is none.
 */
#include "services/local/BackendOperator.h"

#include "engine/text/Utf8.h"
#include "services/backend/Version.h"
#include "services/local/BackendSchema.h"
#include "services/local/Database.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace {

constexpr int MaxMailDays = 3650;

/// Refuses a text longer than the mailbox can show at once: its line in the mailbox and the mail
/// itself lay out every character.
void CheckLength(std::string_view text, const char* what, std::size_t most)
{
    // Counts decoded characters rather than bytes, so text outside ASCII is not cut short by its
    // encoding.
    const std::size_t length = Utf8::Decode(text).size();
    if (length > most)
        throw std::invalid_argument(std::string("a mail's ") + what + " holds at most " +
            std::to_string(most) + " characters, and this one has " + std::to_string(length));
}

int PositiveInt(const nlohmann::ordered_json& value)
{
    // The parser stores -5 and 2.0 as other number types, so both are refused. 0 passes here and
    // is turned away by `SendMail`, as a number of days and as an item count.
    if (!value.is_number_unsigned() || value > std::numeric_limits<int>::max())
        throw std::invalid_argument(value.dump() + " is not a count that a mail can hold");
    return value.get<int>();
}

} // namespace

MailDraft MailDraft::FromJson(const std::string& text)
{
    // The ordered type keeps object keys as written, so items given as an object reach the draft
    // in the operator's order; plain `json` would sort them by name.
    const auto json = nlohmann::ordered_json::parse(text);
    if (!json.is_object())
        throw std::invalid_argument("a mail is a JSON object");
    MailDraft draft;
    for (const auto& [field, value] : json.items()) {
        // Fields left out keep their defaults, such as 7 days. An `items` that is neither an
        // object nor a list falls through to the last branch and is refused like an unknown field.
        if (field == "title")
            draft.title = value.get<std::string>();
        else if (field == "content")
            draft.content = value.get<std::string>();
        else if (field == "days")
            draft.days = PositiveInt(value);
        else if (field == "items" && value.is_object())
            for (const auto& [index, count] : value.items())
                draft.items.push_back({index, PositiveInt(count)});
        else if (field == "items" && value.is_array())
            for (const auto& item : value)
                draft.items.push_back({item.at("index"), PositiveInt(item.at("count"))});
        else
            throw std::invalid_argument("a mail has no such field: " + field);
    }
    return draft;
}

BackendOperator::BackendOperator(const std::filesystem::path& dataFolder)
{
    // Checked before opening, so that a mistyped folder gets a message of its own.
    if (!std::filesystem::exists(BackendSchema::File(dataFolder)))
        throw std::runtime_error("the game has not been started yet with " + dataFolder.string());
    // The game makes the tables; a file without them is damage that the game reports.
    db = BackendSchema::Open(dataFolder, true);
}

BackendOperator::~BackendOperator() = default;

std::vector<UserInfo> BackendOperator::Players()
{
    auto query = db->Query("SELECT gamer_id, nickname, kind FROM accounts ORDER BY id");
    std::vector<UserInfo> players;
    while (query.executeStep())
        players.push_back({query.getColumn(0).getString(), query.getColumn(1).getString(),
            static_cast<AccountKind>(query.getColumn(2).getInt())});
    return players;
}

void BackendOperator::SendMail(const std::string& player, const MailDraft& draft, ServerTime now)
{
    if (draft.days < 1 || draft.days > MaxMailDays)
        throw std::invalid_argument(
            "a mail lasts from 1 to " + std::to_string(MaxMailDays) + " days");
    CheckLength(draft.title, "title", MailDraft::LongestTitle);
    CheckLength(draft.content, "content", MailDraft::LongestContent);
    // The mail and its items are one transaction. An unknown player or an item count of 0 throws
    // before `commit`, so no mail is left behind with part of its items.
    auto write = db->Begin();
    db->Run("INSERT INTO mail(account, title, content, expires) VALUES(?, ?, ?, ?)",
        Account(player), draft.title, draft.content,
        BackendSchema::Stored(now + std::chrono::days(draft.days)));
    // Read before the item rows go in, since those inserts can change the last id.
    const std::int64_t mail = db->LastInsertId();
    // Numbers the items from 0 in draft order: two items are stored at 0 and 1.
    int position = 0;
    for (const MailItem& item : draft.items) {
        if (item.itemCount < 1)
            throw std::invalid_argument("the count of " + item.index + " must be at least 1");
        db->Run("INSERT INTO mail_items VALUES(?, ?, ?, ?, ?)", mail, position++, item.chartName,
            item.index, item.itemCount);
    }
    write.commit();
}

void BackendOperator::CheckItems(const MailDraft& draft)
{
    // Stops at the first item that fails; a draft without items passes.
    for (const MailItem& item : draft.items)
        CheckItem(item);
}

void BackendOperator::CheckItem(const MailItem& item)
{
    auto stored = db->Query("SELECT contents FROM charts WHERE name = ?", item.chartName);
    if (!stored.executeStep())
        throw std::invalid_argument("the game has not published the chart " + item.chartName +
            " yet, so the item " + item.index + " cannot be checked; start the game once");
    // Parsing without exceptions turns damaged text into a value that is not an array, so the item
    // is reported as not found.
    const auto rows = nlohmann::json::parse(stored.getColumn(0).getString(), nullptr, false);
    const bool exists = rows.is_array() && std::ranges::any_of(rows, [&](const auto& row) {
        // On a row that is not an object `find` returns `end()`, and the tests in the next line
        // come before `index` is read. The index must be a JSON string to match: a row holding the
        // number 5 does not match the item "5".
        const auto index = row.find("index");
        return row.is_object() && index != row.end() && *index == item.index;
    });
    if (!exists)
        throw std::invalid_argument(
            "there is no item " + item.index + " in the chart " + item.chartName);
}

void BackendOperator::SetMaintenance(bool on)
{
    SetConfig(BackendSchema::MaintenanceKey, on ? "1" : "0");
}

void BackendOperator::SetLatestVersion(const std::string& version)
{
    // Only validates; the text is stored as it was typed. "1.2" is accepted, while "1" and
    // "v1.2.0" are refused.
    if (!Version::Parse(version))
        throw std::invalid_argument(version + " is not a version such as 1.2.0");
    SetConfig(BackendSchema::LatestVersionKey, version);
}

TableRow BackendOperator::ReadRow(const std::string& player, const std::string& table)
{
    // An unknown player throws in `Account`, so an empty row can only concern a player who exists.
    return BackendSchema::ReadRow(*db, Account(player), table);
}

std::vector<GameLogEntry> BackendOperator::GameLogs(const std::string& player)
{
    auto query = db->Query(
        "SELECT type, parameters FROM game_logs WHERE account = ? ORDER BY rowid", Account(player));
    std::vector<GameLogEntry> logs;
    while (query.executeStep())
        logs.push_back({query.getColumn(0).getString(), query.getColumn(1).getString()});
    return logs;
}

std::int64_t BackendOperator::Account(const std::string& player)
{
    // An id wins over a nickname that imitates it.
    auto query = db->Query("SELECT id FROM accounts WHERE gamer_id = ?1 OR nickname = ?1 "
                           "ORDER BY gamer_id = ?1 DESC",
        player);
    // The comparison in ORDER BY gives 1 for an id match and 0 for a mere nickname match, so
    // descending order puts the id's account first, and only that first row is read.
    if (!query.executeStep())
        throw std::invalid_argument("no player has the id or nickname " + player);
    return query.getColumn(0).getInt64();
}

void BackendOperator::SetConfig(const char* key, const std::string& value)
{
    db->Run("INSERT OR REPLACE INTO config VALUES(?, ?)", key, value);
}
