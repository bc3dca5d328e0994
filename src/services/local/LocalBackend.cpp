// Who may ask what, and the player's own tables. Accounts and shared data have files of their own.
#include "services/local/LocalBackend.h"

#include "engine/base/Log.h"
#include "services/local/BackendRebuild.h"
#include "services/local/BackendSchema.h"
#include "services/local/Database.h"

// Opens nothing yet; the first Initialize does. The keys take the folder from options, as
// optionsValue has been moved from by then, so options must be initialized before keys.
LocalBackend::LocalBackend(Options optionsValue)
    : options(std::move(optionsValue)), keys(options.dataFolder)
{
}

LocalBackend::~LocalBackend() = default;

void LocalBackend::FailNext(BackendFailure failure, int count, Target target)
{
    const std::lock_guard lock(injectedMutex);
    // Replaces what was left of an earlier call instead of adding to it.
    injected = {failure, count, target};
}

LocalBackend::InjectedFailure LocalBackend::FailuresLeft()
{
    const std::lock_guard lock(injectedMutex);
    return injected;
}

BackendResult LocalBackend::TakeInjectedFailure(Access access)
{
    const std::lock_guard lock(injectedMutex);
    // Requests that are not aimed at pass without using up the count. With UserRecords as the
    // target and a count of 2, GetServerTime still answers, the next two GetRow calls fail and the
    // third goes through.
    const bool aimedAt = injected.target == Target::AnyRequest || access == Access::UserRecords;
    if (injected.count <= 0 || !aimedAt)
        return {};
    --injected.count;
    return BackendResult::Failed(injected.failure);
}

BackendResult LocalBackend::Initialize()
{
    try {
        // Serve comes through here on every request, so an open connection is simply kept. If
        // opening throws, db stays empty and the next call tries again. Resume has to come first
        // because it may replace the file and remove its log, which must not happen under an open
        // connection.
        if (!db) {
            BackendRebuild::Resume(options.dataFolder);
            db = BackendSchema::Open(options.dataFolder, keys.AnyKept());
        }
        return {};
    } catch (const std::exception& error) {
        return ToResult(error);
    }
}

BackendAnswer<int> LocalBackend::SurveyDamage()
{
    // Initialize reports Damaged only when it could not open the file, so past this check db is
    // empty and no connection of this object is in the way. RebuildDamaged and StartAfresh rely on
    // the same.
    if (const BackendResult opened = Initialize(); opened.storageFault != StorageFault::Damaged)
        return BackendResult::Refused(Status::BadRequest, "the saved data is not damaged");
    try {
        return BackendRebuild::Survey(options.dataFolder);
    } catch (const std::exception& error) {
        return ToResult(error);
    }
}

BackendAnswer<std::string> LocalBackend::RebuildDamaged()
{
    if (const BackendResult opened = Initialize(); opened.storageFault != StorageFault::Damaged)
        return BackendResult::Refused(Status::BadRequest, "the saved data is not damaged");
    try {
        // The session's account may not survive the rebuild, and the charts are not carried over,
        // so both have to be set up again on the new file.
        session.reset();
        chartsPublished = false;
        std::string kept = BackendRebuild::Run(options.dataFolder);
        // Run leaves the new file closed; this opens it, with the same checks as any other.
        if (BackendResult reopened = Initialize(); !reopened.IsSuccess())
            return reopened;
        return kept;
    } catch (const std::exception& error) {
        return ToResult(error);
    }
}

BackendResult LocalBackend::StartAfresh()
{
    // This tries to open the file once more, so one that has been put back in the meantime is
    // used, and the request is refused instead of replacing it.
    const StorageFault fault = Initialize().storageFault;
    if (fault != StorageFault::Missing && fault != StorageFault::Damaged)
        return BackendResult::Refused(
            Status::BadRequest, "the saved data is neither missing nor damaged");
    try {
        if (fault == StorageFault::Damaged) {
            session.reset();
            chartsPublished = false;
            BackendRebuild::SetAside(options.dataFolder);
            if (BackendResult reopened = Initialize(); !reopened.IsSuccess())
                return reopened;
            return {Status::Created};
        }
        // Passing false lets Open create the file even though the device's keys are still there.
        db = BackendSchema::Open(options.dataFolder, false);
        Log::Warning("New saved data was made in place of the missing one");
        return {Status::Created};
    } catch (const std::exception& error) {
        return ToResult(error);
    }
}

// The order matters: an injected failure is returned before storage is touched, and Admit and the
// work both need db to be open. An exception in the work becomes a result, and a transaction it
// had begun is rolled back as the stack unwinds.
BackendResult LocalBackend::Serve(Access access, const std::function<BackendResult()>& work)
{
    if (auto failure = TakeInjectedFailure(access); !failure.IsSuccess())
        return failure;
    if (auto opened = Initialize(); !opened.IsSuccess())
        return opened;
    try {
        const BackendResult admitted = Admit(access);
        return admitted.IsSuccess() ? work() : admitted;
    } catch (const std::exception& error) {
        return ToResult(error);
    }
}

BackendResult LocalBackend::Admit(Access access)
{
    // Read anew for each request, so a change made through another connection counts from the next
    // one. It comes before the check of access, so maintenance also holds off requests that need
    // no sign-in.
    if (BackendSchema::ReadConfig(*db, BackendSchema::MaintenanceKey) == "1")
        return BackendResult::Failed(BackendFailure::Maintenance);
    if (access == Access::Anyone)
        return {};
    if (!session)
        return BackendResult::Refused(Status::Unauthorized, "nobody is signed in");
    // Fails once the account's token_hash has been replaced or the account is gone, even though
    // the session here still looks intact.
    if (!db->Exists("SELECT 1 FROM accounts WHERE id = ? AND token_hash = ?", session->account,
            session->tokenHash))
        return BackendResult::Failed(BackendFailure::OtherDevice);
    return {};
}

std::int64_t LocalBackend::Now() const
{
    return BackendSchema::Stored(options.clock());
}

BackendAnswer<ServerTime> LocalBackend::GetServerTime()
{
    // Does not go through Serve, so the time is available during maintenance and even when the
    // file cannot be opened.
    if (auto failure = TakeInjectedFailure(Access::Anyone); !failure.IsSuccess())
        return failure;
    return options.clock();
}

BackendAnswer<std::string> LocalBackend::GetLatestVersion()
{
    return Answer<std::string>(Access::Anyone, [&](std::string& version) {
        // Without a stored value, options.version counts as the latest.
        version = BackendSchema::ReadConfig(*db, BackendSchema::LatestVersionKey)
                      .value_or(options.version);
        return BackendResult{};
    });
}

// Needs a session. A row exists as soon as it has one cell, so a row put without columns does not
// count as one.
bool LocalBackend::HasRow(const std::string& table)
{
    return db->Exists(
        "SELECT 1 FROM cells WHERE account = ? AND table_name = ?", session->account, table);
}

void LocalBackend::PutColumns(const std::string& table, const TableRow& columns)
{
    // Columns that are not named keep their values: putting {b: 3} over {a: 1, b: 2} leaves {a: 1,
    // b: 3}. Each statement would commit by itself, so callers hold a transaction around this.
    for (const auto& [column, value] : columns)
        db->Run("INSERT INTO cells VALUES(?, ?, ?, ?) "
                "ON CONFLICT DO UPDATE SET value = excluded.value",
            session->account, table, column, value);
}

BackendAnswer<TableRow> LocalBackend::GetRow(const std::string& table)
{
    return Answer<TableRow>(Access::UserRecords, [&](TableRow& row) {
        row = BackendSchema::ReadRow(*db, session->account, table);
        // A table name that was never written looks the same as an empty row and gives NotFound.
        return row.empty() ? BackendResult::Refused(Status::NotFound, "no row") : BackendResult{};
    });
}

BackendResult LocalBackend::InsertRows(const std::vector<RowUpdate>& rows)
{
    return Serve(Access::User, [&] {
        const std::string lost = BackendSchema::RecordsLostKey + std::to_string(session->account);
        // For account 7 the key is "records_lost/7". While it is set, the account cannot be given
        // first rows as if it were new.
        if (BackendSchema::ReadConfig(*db, lost.c_str())) {
            BackendResult refused = BackendResult::Refused(
                Status::Conflict, "the account's records could not be read when it was rebuilt");
            refused.storageFault = StorageFault::Damaged;
            return refused;
        }
        auto write = db->Begin();
        for (const RowUpdate& row : rows) {
            // Returning here drops the transaction uncommitted, so rows already put by this call
            // vanish too. A table named twice in one call is refused as well, since the check sees
            // the first, uncommitted row.
            if (HasRow(row.table))
                return BackendResult::Refused(Status::Conflict, row.table + " has a row already");
            PutColumns(row.table, row.columns);
        }
        write.commit();
        return BackendResult{Status::Created};
    });
}

BackendResult LocalBackend::WriteTransaction(const SaveTransaction& transaction)
{
    return Serve(Access::UserRecords, [&] {
        // Updates, received mail and redeemed purchases are committed as one, so mail cannot be
        // used up without the records that go with it being saved. A missing row undoes the whole
        // save.
        auto write = db->Begin();
        for (const RowUpdate& update : transaction.updates) {
            if (!HasRow(update.table))
                return BackendResult::Refused(Status::NotFound, update.table + " has no row");
            PutColumns(update.table, update.columns);
        }
        // Saves that are under way together name the same ones, so a repeat is no error.
        for (const std::string& mail : transaction.receivedPosts)
            db->Run("DELETE FROM mail WHERE id = ? AND account = ?", mail, session->account);
        for (const std::string& purchase : transaction.redeemedPurchases)
            db->Run("INSERT OR IGNORE INTO redeemed_purchases VALUES(?, ?)", purchase,
                session->account);
        write.commit();
        return BackendResult{};
    });
}

BackendAnswer<bool> LocalBackend::IsPurchaseRedeemed(const std::string& transactionId)
{
    return Answer<bool>(Access::User, [&](bool& redeemed) {
        // A purchase redeemed by another account answers false.
        redeemed =
            db->Exists("SELECT 1 FROM redeemed_purchases WHERE transaction_id = ? AND account = ?",
                transactionId, session->account);
        return BackendResult{};
    });
}
