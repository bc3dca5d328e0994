#pragma once

#include "services/backend/BackendTypes.h"

#include <filesystem>
#include <memory>

class Database;

/// A mail as an operator writes it.
struct MailDraft {
    static constexpr int DefaultDays = 7;
    /// In characters, markup included.
    static constexpr std::size_t LongestTitle = 200;
    static constexpr std::size_t LongestContent = 5000;

    std::string title;
    std::string content;
    std::vector<MailItem> items;
    int days = DefaultDays; ///< until it expires

    /// Reads `{"title": "…", "content": "…", "items": {"dia": 100}, "days": 7}`. The items may also
    /// be a list of `{"index": "dia", "count": 100}`. Throws when the text is not such a mail.
    static MailDraft FromJson(const std::string& text);
};

struct GameLogEntry {
    std::string type;
    std::string parameters; ///< a JSON object
};

/// The operator's side of the embedded backend. It has a connection of its own, so it also works
/// while the game runs. Failures are thrown, with a message for the operator.
class BackendOperator {
public:
    explicit BackendOperator(const std::filesystem::path& dataFolder);
    ~BackendOperator();

    std::vector<UserInfo> Players();
    /// `player` is an account id or a nickname.
    void SendMail(const std::string& player, const MailDraft& draft, ServerTime now);
    /// Throws unless every item of the mail is a row of the chart that the game published: the
    /// game could grant nothing for it, and the mail would sit in the mailbox, never received.
    void CheckItems(const MailDraft& draft);
    void SetMaintenance(bool on);
    void SetLatestVersion(const std::string& version);

    /// Empty when the player has no row in the table.
    TableRow ReadRow(const std::string& player, const std::string& table);
    /// Oldest first.
    std::vector<GameLogEntry> GameLogs(const std::string& player);

private:
    std::int64_t Account(const std::string& player);
    void CheckItem(const MailItem& item);
    void SetConfig(const char* key, const std::string& value);

    std::unique_ptr<Database> db;
};
