// What passes between players and operators: charts, mail, leaderboards and game logs.
#include "services/local/LocalBackend.h"

#include "services/local/BackendSchema.h"
#include "services/local/Database.h"
#include "services/local/Secrets.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace {

// Splits the time into whole seconds and a remainder padded to three digits: 61005 becomes
// 1970-01-01T00:01:01.005Z. The trailing Z promises UTC, hence gmtime and not local time.
std::string ToIsoText(std::int64_t milliseconds)
{
    const std::time_t seconds = milliseconds / 1000;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(seconds), milliseconds % 1000);
}

// Does not ask whose mail it is. Both callers first make sure that the mail belongs to the
// session's account and has not expired.
std::vector<MailItem> ReadMailItems(Database& db, const std::string& mail)
{
    auto query = db.Query(
        "SELECT item, count, chart FROM mail_items WHERE mail = ? ORDER BY position", mail);
    std::vector<MailItem> items;
    while (query.executeStep())
        items.push_back({query.getColumn(0).getString(), query.getColumn(1).getInt(),
            query.getColumn(2).getString()});
    return items;
}

/// Names the table too, so that a board shows only the rows that their owners submitted to it.
std::string KeyOf(const Leaderboard& board)
{
    // JSON quotes and escapes text, so two different pairs cannot run together into one key. The
    // result is stored with each score: another format would leave the existing rankings
    // unreachable.
    return nlohmann::json::array({board.id, board.table}).dump();
}

std::optional<std::int64_t> ScoreOf(const Leaderboard& board, const TableRow& columns)
{
    const auto column = columns.find(board.scoreColumn);
    if (column == columns.end())
        return std::nullopt;
    const std::string& text = column->second;
    std::int64_t score = 0;
    // Reads the whole number at the start of the text, so "12.5" counts as 12. Empty text, text
    // that starts with no number and a number too large for 64 bits give no score.
    if (std::from_chars(text.data(), text.data() + text.size(), score).ec != std::errc{})
        return std::nullopt;
    return score;
}

} // namespace

void LocalBackend::PublishShippedCharts()
{
    // The flag is set only after the commit, so a publication that failed is tried again with the
    // next chart list.
    if (chartsPublished || !options.shippedCharts)
        return;
    // A file's id names both what the chart was made from and what was stored, so that a copy that
    // has been damaged since is published again too.
    const auto idOf = [](const std::string& made, const std::string& contents) {
        // Applied twice: the name and the source's digest make the first part, and the digest of
        // the contents is added to that. The check below recomputes the second part from the
        // stored contents, so either a new source or altered contents changes the id.
        return made + "-" + Secrets::Digest(contents).substr(0, 16);
    };
    // One transaction spans all the charts: if a conversion throws, the commit is not reached and
    // the flag stays unset.
    auto write = db->Begin();
    for (const ShippedChart& chart : options.shippedCharts()) {
        const std::string made = idOf(chart.name, chart.source);
        auto stored = db->Query("SELECT file_id, contents FROM charts WHERE name = ?", chart.name);
        if (stored.executeStep() &&
            stored.getColumn(0).getString() == idOf(made, stored.getColumn(1).getString()))
            continue;
        // Ends the read of this chart's row before the row is replaced.
        stored.reset();
        const std::string contents = chart.convert();
        // There is no column list, so the values must stay in the table's order. The chart gets a
        // new file id, and GetChartContents answers NotFound for the one it replaces.
        db->Run("INSERT OR REPLACE INTO charts VALUES(?, ?, ?)", chart.name, idOf(made, contents),
            contents);
    }
    write.commit();
    chartsPublished = true;
}

BackendAnswer<std::vector<ChartListing>> LocalBackend::GetChartList()
{
    return Answer<std::vector<ChartListing>>(Access::User, [&](auto& charts) {
        // Has to come before the query, so that the list names the files of this version.
        // GetChartContents does not publish anything itself and relies on ids taken from this
        // list.
        PublishShippedCharts();
        auto query = db->Query("SELECT name, file_id FROM charts ORDER BY name");
        while (query.executeStep())
            charts.push_back({query.getColumn(0).getString(), query.getColumn(1).getString()});
        return BackendResult{};
    });
}

BackendAnswer<std::string> LocalBackend::GetChartContents(const std::string& fileId)
{
    return Answer<std::string>(Access::User, [&](std::string& contents) {
        auto query = db->Query("SELECT contents FROM charts WHERE file_id = ?", fileId);
        if (!query.executeStep())
            return BackendResult::Refused(Status::NotFound, "no such chart file");
        contents = query.getColumn(0).getString();
        return BackendResult{};
    });
}

BackendAnswer<std::vector<Mail>> LocalBackend::GetPostList(PostType)
{
    return Answer<std::vector<Mail>>(Access::User, [&](auto& list) {
        // The type is ignored, so every type gets the same list. Mail that expires at this very
        // moment is already left out, just as ReceivePost refuses it.
        auto query = db->Query("SELECT title, content, id, expires FROM mail "
                               "WHERE account = ? AND expires > ? ORDER BY id DESC",
            session->account, Now());
        while (query.executeStep()) {
            const std::string id = query.getColumn(2).getString();
            list.push_back({query.getColumn(0).getString(), query.getColumn(1).getString(), id,
                ToIsoText(query.getColumn(3).getInt64()), ReadMailItems(*db, id)});
        }
        return BackendResult{};
    });
}

BackendAnswer<std::vector<MailItem>> LocalBackend::ReceivePost(PostType, const std::string& inDate)
{
    return Answer<std::vector<MailItem>>(Access::User, [&](auto& items) {
        // Owner and expiry are tested again, because the id comes from the caller and the list may
        // be old by now.
        if (!db->Exists("SELECT 1 FROM mail WHERE id = ? AND account = ? AND expires > ?", inDate,
                session->account, Now()))
            return BackendResult::Refused(Status::NotFound, "the mail is gone or has expired");
        // Nothing is deleted or marked, so asking again gives the same items for as long as the
        // mail is there.
        items = ReadMailItems(*db, inDate);
        return BackendResult{};
    });
}

BackendResult LocalBackend::UpdateScore(const Leaderboard& board, const TableRow& columns)
{
    return Serve(Access::User, [&] {
        // Read before anything is written, so a row without a usable score changes neither the
        // table nor the ranking.
        const auto score = ScoreOf(board, columns);
        if (!score)
            return BackendResult::Refused(Status::BadRequest, "the row has no score");
        // The player's row and the score are committed together, because the rankings show the row
        // next to the place that the score earned.
        auto write = db->Begin();
        PutColumns(board.table, columns);
        // An unchanged score keeps its place among its equals.
        db->Run("DELETE FROM scores WHERE board = ? AND account = ? AND score <> ?", KeyOf(board),
            session->account, *score);
        // With 500 stored, another 500 deletes nothing and this insert is ignored, so the old
        // entry stays. A 700, or a 300, removes the entry and adds a new one: the latest score
        // counts, not the best.
        db->Run("INSERT OR IGNORE INTO scores(board, account, score) VALUES(?, ?, ?)", KeyOf(board),
            session->account, *score);
        write.commit();
        return BackendResult{};
    });
}

BackendAnswer<std::vector<RankEntry>> LocalBackend::GetRankList(const Leaderboard& board, int limit)
{
    return Answer<std::vector<RankEntry>>(Access::User, [&](auto& entries) {
        // Equal scores are ordered by `reached`, the earlier one first. GetMyRank must sort in the
        // same way, or a player's own place would disagree with the list.
        auto query = db->Query(
            "SELECT account FROM scores WHERE board = ? ORDER BY score DESC, reached LIMIT ?",
            KeyOf(board), limit);
        // Places are simply counted, so equals do not share one: scores of 900, 700 and 700 get
        // ranks 1, 2 and 3.
        for (int rank = 1; query.executeStep(); ++rank)
            entries.push_back(
                {rank, BackendSchema::ReadRow(*db, query.getColumn(0).getInt64(), board.table)});
        return BackendResult{};
    });
}

BackendAnswer<RankEntry> LocalBackend::GetMyRank(const Leaderboard& board)
{
    return Answer<RankEntry>(Access::User, [&](RankEntry& entry) {
        // The inner query numbers the whole board before the outer one picks the player. With the
        // account tested inside, the only row left would be numbered 1 for everybody.
        auto query = db->Query("SELECT place FROM (SELECT account, "
                               "row_number() OVER (ORDER BY score DESC, reached) AS place "
                               "FROM scores WHERE board = ?) WHERE account = ?",
            KeyOf(board), session->account);
        if (!query.executeStep())
            return BackendResult::Refused(Status::NotFound, "not ranked");
        entry = {query.getColumn(0).getInt(),
            BackendSchema::ReadRow(*db, session->account, board.table)};
        return BackendResult{};
    });
}

BackendResult LocalBackend::InsertGameLog(
    const std::string& type, const GameLogParameters& parameters)
{
    return Serve(Access::User, [&] {
        auto values = nlohmann::ordered_json::object();
        // Each value keeps its own JSON type, so a number is not logged as text. A type added to
        // the parameters must be one that the JSON library can convert, or this does not compile.
        for (const auto& [name, value] : parameters)
            std::visit([&](const auto& held) { values[name] = held; }, value);
        // The values follow the table's column order, as no columns are named. dump() throws on
        // text that is not valid UTF-8, and Serve turns that into a failed result before anything
        // is inserted.
        db->Run("INSERT INTO game_logs VALUES(?, ?, ?, ?)", session->account, Now(), type,
            values.dump());
        return BackendResult{Status::Created};
    });
}
