/*
 * Lets a script read and change the player's records, make backend calls fail and send mail. A
 * `RecordPath` picks the record class and then walks its JSON form, both for values that are read
 * and for `set`. Reading takes either the live record or, with the prefix, the one the backend
 * holds. The signed-in player and the failures still to come are noted before the game stops,
 * since both are needed after a restart.
 */
#include "devtools/playtest/CommandTable.h"
#include "devtools/playtest/Commands.h"
#include "devtools/playtest/Session.h"

#include "app/ServerBoot.h"
#include "engine/base/Parse.h"
#include "player/PlayerData.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/RecordStorage.h"
#include "server/save/BackendData.h"
#include "services/LocalServices.h"
#include "services/local/BackendOperator.h"

namespace {

constexpr std::string_view StoredPrefix = "stored:";

/// A record's class followed by a JSON pointer.
struct RecordPath {
    // `steps` must stay declared before `record`: members are initialised in that order, and
    // `record` reads the first step.
    explicit RecordPath(std::string_view text) : steps(Split(text, '/')), record(steps.front())
    {
        steps.erase(steps.begin());
        for (std::string& step : steps)
            for (auto at = step.find('~'); at != std::string::npos; at = step.find('~', at + 1))
                step.replace(at, 2, step.compare(at, 2, "~1") == 0 ? "/" : "~");
    }

    /// Calls `visit(std::type_identity<Record>{})`; false when there is no such record class.
    template <class Visitor>
    bool Visit(Visitor visit) const
    {
        bool known = false;
        PlayerData::ForEachRecordType([&]<class Record>(std::type_identity<Record> type) {
            if (RecordStorage<Record>::Name() == record) {
                known = true;
                visit(type);
            }
        });
        return known;
    }

    /// With `mayAdd`, the last step may name a member that is not there yet.
    Json& In(Json& whole, bool mayAdd = false) const
    {
        // The result points into `whole`, which must outlive it. Without any steps it is `whole`
        // itself.
        Json* at = &whole;
        for (const std::string& step : steps) {
            // Comparing addresses tells the last step from an earlier one of the same name, as in
            // "a/a". The empty member added here is a place for the caller to assign to.
            if (mayAdd && &step == &steps.back() && at->IsObject() && !at->Contains(step))
                at->Set(step, {});
            at = Step(*at, step);
            if (!at)
                throw CommandError(record + " has nothing at " + step);
        }
        return *at;
    }

    std::vector<std::string> steps;
    std::string record;

private:
    static Json* Step(Json& parent, const std::string& step)
    {
        if (parent.IsObject()) {
            auto& members = parent.AsObject();
            const auto found = std::ranges::find(members, step, &Json::Object::value_type::first);
            return found == members.end() ? nullptr : &found->second;
        }
        // A step that is no number becomes -1, so it finds nothing, as does any step into a plain
        // value.
        const int index = TryParseInt(step).value_or(-1);
        const bool holds = parent.IsArray() && index >= 0 && index < std::ssize(parent.AsArray());
        return holds ? &parent.AsArray()[index] : nullptr;
    }
};

template <class Record>
Record& Live()
{
    Record* record = PlayerData::Instance().GetData<Record>();
    if (!record)
        throw CommandError("the records are not loaded");
    return *record;
}

std::string SignedInPlayer()
{
    std::string player = CurrentServices().backend.SignedInGamerId();
    if (player.empty())
        throw CommandError("nobody is signed in");
    return player;
}

/// Until somebody signs in, the record is that of `earlierPlayer`, who played before the restart.
Json StoredRecord(Session& session, const std::string& table, const std::string& earlierPlayer)
{
    const bool useEarlier =
        !earlierPlayer.empty() && CurrentServices().backend.SignedInGamerId().empty();
    TableRow row = BackendOperator(session.Game().Options().dataDir)
                       .ReadRow(useEarlier ? earlierPlayer : SignedInPlayer(), table);
    if (row.empty())
        throw CommandError("the backend holds no " + table);
    return Json::Parse(row[BackendData::ColumnOf(table)]);
}

// An unknown record class gives `nullopt`, but a wrong step within a known one throws. The path is
// therefore followed only once the class has been found.
std::optional<Json> RecordValue(
    Session& session, std::string_view text, const std::string& earlierPlayer)
{
    const bool stored = text.starts_with(StoredPrefix);
    const RecordPath path(text.substr(stored ? StoredPrefix.size() : 0));
    Json whole;
    const bool known = path.Visit([&]<class Record>(std::type_identity<Record>) {
        whole = stored ? StoredRecord(session, path.record, earlierPlayer)
                       : RecordStorage<Record>::ToJson(Live<Record>());
    });
    return known ? std::optional<Json>(path.In(whole)) : std::nullopt;
}

void SetValue(Arguments& arguments)
{
    const RecordPath path(arguments.Word());
    const Json value = arguments.RestAsJson();
    const bool known = path.Visit([&]<class Record>(std::type_identity<Record>) {
        // Works on a JSON copy of the live record, so the record itself is untouched until a
        // finished one is assigned. An exception on the way leaves it as it was.
        const auto changed = [&](UnknownKeys unknownKeys) {
            Json whole = RecordStorage<Record>::ToJson(Live<Record>(), unknownKeys);
            path.In(whole, true) = value;
            // A script may set what no save holds, to see that the game notices.
            return RecordStorage<Record>::FromJson(whole, unknownKeys, OutOfRange::Allow);
        };
        // Without the fields that a newer version added, a mistyped name is refused.
        changed(UnknownKeys::Refuse);
        // The second pass starts again from the live record, this time with its unknown keys, so
        // that setting one value does not drop them.
        Live<Record>() = changed(UnknownKeys::Keep);
    });
    if (!known)
        throw CommandError("there is no record " + path.record);
    // The record is set even if no player is loaded, but the notifications below are then skipped.
    if (!PlayerUtil::IsLoaded())
        return;

    // The record was replaced as a whole, so these go out whichever value changed.
    PlayerEvents& events = PlayerEvents::Instance();
    if (events.refreshPartyPower)
        events.refreshPartyPower();
    events.locksChanged();
    RedNotiManager::Instance().Initialize();
    events.guideProgressed();
    events.currencyChanged();
    events.profileChanged();
}

BackendFailure FailureNamed(const std::string& kind)
{
    // A new kind needs an entry here and a mention in the message below.
    const std::map<std::string, BackendFailure> kinds{{"client", BackendFailure::ClientRequest},
        {"server", BackendFailure::Server}, {"maintenance", BackendFailure::Maintenance},
        {"rejected", BackendFailure::Rejected}};
    if (!kinds.contains(kind))
        throw CommandError("expected client, server, maintenance or rejected, found " + kind);
    return kinds.at(kind);
}

} // namespace

void AddBackendCommands(CommandTable& commands, Session& session)
{
    // Shared, because the handlers that write and read it live on after this function returns.
    const auto earlierPlayer = std::make_shared<std::string>();
    session.beforeStop.Subscribe([earlierPlayer] {
        // Stopping before anybody has signed in must not erase the name kept from an earlier run.
        if (std::string player = CurrentServices().backend.SignedInGamerId(); !player.empty())
            *earlierPlayer = std::move(player);
    });
    session.valueSources.emplace_back([&session, earlierPlayer](const std::string& path) {
        return RecordValue(session, path, *earlierPlayer);
    });
    commands.Add("set", SetValue);

    commands.Add("fail", [&](Arguments& arguments) {
        const BackendFailure failure = FailureNamed(arguments.Word());
        CurrentServices().backend.FailNext(failure, arguments.Integer(1));
        // Matches errors by their ending, so text in front of the failure's own does not matter.
        // The ending is built now and stored in the handler, as `failure` is gone once the command
        // returns.
        session.errorExcuses.emplace_back(
            [asked = BackendResult::Failed(failure).ToString()](
                std::string_view error) { return error.ends_with(asked); });
    });

    // A backend does not recover because the game restarts.
    const auto left = std::make_shared<LocalBackend::InjectedFailure>();
    // If two failures are still due when the game stops, the next start asks the new backend for
    // two of the same kind.
    session.beforeStop.Subscribe([left] { *left = CurrentServices().backend.FailuresLeft(); });
    session.onStart.Subscribe(
        [left] { CurrentServices().backend.FailNext(left->failure, left->count); });

    commands.Add("mail", [&](Arguments& arguments) {
        const auto now = std::chrono::duration<double>(Clock::Current().WallTime());
        BackendOperator console(session.Game().Options().dataDir);
        const MailDraft draft = MailDraft::FromJson(arguments.Rest());
        // Comes before sending, so an exception from this check keeps the mail from going out.
        console.CheckItems(draft);
        console.SendMail(
            SignedInPlayer(), draft, ServerTime(std::chrono::round<ServerTime::duration>(now)));
    });
}
