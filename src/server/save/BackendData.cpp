/*
 * Loads a player's records, creates them for a new account and builds the transactions that save
 * them. LoadAll fetches every row before it registers any record, then creates the whole set
 * through InsertAll, refuses a partial set, or parses what is there. A full save is a pair of
 * calls: RegistUpdateTransactionList picks the records that differ from their snapshots, and
 * Settle needs that same transaction with its result to bring the write counts down again. Update
 * and ImmediateUpdate write one record outside that pair.
 */
#include "server/save/BackendData.h"

#include "core/system/MainSystem.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "player/PlayerData.h"
#include "player/records/RecordStorage.h"
#include "server/BackendError.h"
#include "server/BackendManager.h"
#include "server/LoadingOverlay.h"
#include "server/account/BackendLogin.h"
#include "server/mail/BackendPost.h"
#include "server/store/BackendPurchase.h"
#include "server/time/UTCTimer.h"
#include "services/backend/BackendClient.h"

namespace {

template <class Record>
std::string TableOf()
{
    return std::string(RecordStorage<Record>::Name());
}

template <class Record>
RowUpdate RowOf(const Record& record)
{
    // The whole record is one JSON text in a column named after its table: a table "Wallet" would
    // have the column "WalletData". Load finds it through the same ColumnOf.
    const std::string table = TableOf<Record>();
    return {table, {{BackendData::ColumnOf(table), RecordStorage<Record>::ToJson(record).Dump()}}};
}

} // namespace

bool BackendData::LoadAll()
{
    const auto user = manager.services.backend.Call(&Backend::GetUserInfo);
    if (!user.IsSuccess()) {
        manager.Error().Fail("Asking who is signed in", user);
        return false;
    }
    PlayerData& player = PlayerData::Instance();
    player.Initialize(user.value.gamerId);
    player.loginType =
        user.value.kind == AccountKind::Federated ? E::LoginType::Google : E::LoginType::Guest;

    // All that is stored comes first, for only an account with none of its rows is new.
    std::map<std::string, TableRow, std::less<>> stored;
    std::vector<std::string> missing;
    bool failed = false;
    PlayerData::ForEachRecordType([&]<class Record>(std::type_identity<Record>) {
        // The lambda cannot break off the walk over the types, so after a failure the remaining
        // calls return at once and only the first error is raised.
        if (failed)
            return;
        const std::string table = TableOf<Record>();
        auto row = manager.services.backend.Call(&Backend::GetRow, table);
        if (row.statusCode == Status::NotFound)
            missing.push_back(table);
        else if (!row.IsSuccess()) {
            failed = true;
            manager.Error().Fail("Loading " + table, row);
        } else
            stored[table] = std::move(row.value);
    });
    // No row at all means a new account. If seven of eight rows were there, creating the eighth
    // would hide a loss, so that case fails without writing anything.
    if (!failed && stored.empty()) {
        failed = !InsertAll();
    } else if (!failed && !missing.empty()) {
        Log::Error("The account has lost its {}, although it has its other records",
            fmt::join(missing, ", "));
        manager.Error().SetError(ErrorKey::BadRecord);
        failed = true;
    } else if (!failed) {
        // In this order, since a record's defaults may read those registered before it.
        PlayerData::ForEachRecordType([&]<class Record>(std::type_identity<Record>) {
            std::optional<Record> record =
                failed ? std::nullopt : Load<Record>(stored[TableOf<Record>()]);
            failed = !record;
            if (record)
                player.RegisterData(std::move(*record));
        });
    }
    if (failed)
        player.Initialize({});
    return !failed;
}

template <class Record>
std::optional<Record> BackendData::Load(const TableRow& row)
{
    const std::string table = TableOf<Record>();
    // Whatever standard exception the column lookup, the parser or FromJson throws ends in the
    // same catch, and the caller sees only an empty optional.
    try {
        return RecordStorage<Record>::FromJson(Json::Parse(row.at(ColumnOf(table))));
    } catch (const std::exception& failure) {
        Log::Error("The stored {} cannot be read: {}", table, failure.what());
        manager.Error().SetError(ErrorKey::BadRecord);
        return std::nullopt;
    }
}

bool BackendData::InsertAll()
{
    PlayerData& player = PlayerData::Instance();
    std::vector<RowUpdate> rows;
    PlayerData::ForEachRecordType([&]<class Record>(std::type_identity<Record>) {
        Record record = RecordStorage<Record>::New();
        if constexpr (std::is_same_v<Record, PlayerInformation>) {
            record.lastLogoutTime = UTCTimer::Instance().CurUtcTime();
            manager.Login().isFirstLogin = true;
        }
        // Each record is registered before the next one is made, and its row is built from the
        // registered record. If the insert below fails, LoadAll clears them all from memory again.
        rows.push_back(RowOf(player.RegisterData(std::move(record))));
    });
    // All at once, so that no account is ever left with some of its records.
    const BackendResult result = manager.services.backend.Call(&Backend::InsertRows, rows);
    if (!result.IsSuccess())
        manager.Error().Fail("Creating the records", result);
    return result.IsSuccess();
}

template <class Record>
void BackendData::Update(const OnDone& onComplete)
{
    const Record* live = PlayerData::Instance().GetData<Record>();
    if (!live)
        return;
    // The callback hears only of success, while a failure goes to the error handler.
    // ImmediateUpdate differs: it passes on either result and raises nothing itself.
    const auto finish = [this, onComplete](const BackendResult& result) {
        LoadingOverlay::Hide();
        if (!result.IsSuccess())
            manager.Error().Fail("Saving " + TableOf<Record>(), result);
        else if (onComplete)
            onComplete(result);
    };
    LoadingOverlay::Show();
    if (MainSystem::Instance().IsLocal()) {
        finish({});
        return;
    }
    // This write is not counted in `unsettledWrites` and its result never reaches Settle, so no
    // snapshot could be relied on afterwards. Without one, the next full save carries the record
    // again.
    snapshots[TableOf<Record>()].record.reset();
    manager.services.backend.Send(
        finish, &Backend::WriteTransaction, SaveTransaction{.updates = {RowOf(*live)}});
}

template <class Record>
void BackendData::ImmediateUpdate(const Record& record, const OnDone& onComplete)
{
    snapshots[TableOf<Record>()].record.reset();
    const BackendResult result = manager.services.backend.Call(
        &Backend::WriteTransaction, SaveTransaction{.updates = {RowOf(record)}});
    if (onComplete)
        onComplete(result);
}

template <class Record>
void BackendData::AddTransactionElement(SaveTransaction& transaction)
{
    const Record& live = *PlayerData::Instance().GetData<Record>();
    Snapshot& snapshot = snapshots[TableOf<Record>()];
    const auto* kept = std::any_cast<Record>(&snapshot.record);
    // A write that is still under way may yet fail, and then this save would store half a change.
    if (kept && snapshot.unsettledWrites == 0 && RecordStorage<Record>::Equals(*kept, live))
        return;
    snapshot.record = live;
    // Two saves begun back to back bring this to 2. If the first fails, Settle empties the
    // snapshot and leaves 1; when the second succeeds the count is 0, but for want of a snapshot
    // the record is sent once more.
    ++snapshot.unsettledWrites;
    transaction.updates.push_back(RowOf(live));
}

SaveTransaction BackendData::RegistUpdateTransactionList()
{
    SaveTransaction transaction{.receivedPosts = manager.Post().UnsavedReceipts(),
        .redeemedPurchases = manager.Purchase().UnsavedPayments()};
    PlayerData::ForEachRecordType([&]<class Record>(std::type_identity<Record>) {
        AddTransactionElement<Record>(transaction);
    });
    onSaveBegun(transaction);
    return transaction;
}

void BackendData::Settle(const SaveTransaction& transaction, const BackendResult& result)
{
    lastSaveFailed = !result.IsSuccess();
    for (const RowUpdate& update : transaction.updates) {
        Snapshot& snapshot = snapshots[update.table];
        // ForgetSnapshots may have dropped the entry while its save was under way, and the lookup
        // then makes a new one at 0. Without the floor it would fall to -1, and the next save
        // would raise it to 0 and look settled too early.
        snapshot.unsettledWrites = std::max(snapshot.unsettledWrites - 1, 0);
        if (!result.IsSuccess())
            snapshot.record.reset();
    }
    if (result.IsSuccess()) {
        manager.Post().OnReceiptsSaved(transaction.receivedPosts);
        manager.Purchase().OnPaymentsSaved(transaction.redeemedPurchases);
        onSaveStored(transaction);
    }
}

// The template bodies are in this source file, so other files can link only against the types
// instantiated here. A new record type needs its own line below.
#define INSTANTIATE_FOR(Record)                                                                    \
    template std::optional<Record> BackendData::Load<Record>(const TableRow&);                     \
    template void BackendData::Update<Record>(const OnDone&);                                      \
    template void BackendData::ImmediateUpdate<Record>(const Record&, const OnDone&);

INSTANTIATE_FOR(PlayerInformation)
INSTANTIATE_FOR(PlayerWalletInformation)
INSTANTIATE_FOR(PlayerCommonStatLevelInformation)
INSTANTIATE_FOR(PlayerSummonInformation)
INSTANTIATE_FOR(PlayerCharacterInformation)
INSTANTIATE_FOR(PlayerEquipInformation)
INSTANTIATE_FOR(PlayerArtiInformation)
INSTANTIATE_FOR(PlayerTrackingInformation)
