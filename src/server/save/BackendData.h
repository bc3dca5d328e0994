#pragma once

#include "engine/base/Signal.h"
#include "services/backend/BackendResult.h"
#include "services/backend/BackendTypes.h"

#include <any>
#include <optional>

class BackendManager;

/// Moves the eight records between memory and their tables, and knows what a save has to carry.
/// The templates exist for those eight types.
class BackendData {
public:
    using OnDone = std::function<void(const BackendResult&)>;

    explicit BackendData(BackendManager& manager) : manager(manager) {}

    /// The column of a record's table that holds the record.
    static std::string ColumnOf(std::string_view table) { return std::string(table) + "Data"; }

    /// Loads and registers every record of the signed-in user, or, for a user who has none of them
    /// yet, new ones. False, with the error raised and no record left in memory, when one cannot
    /// be loaded, or is missing while others are there.
    bool LoadAll();
    /// The record stored in the row. When it cannot be read, none, with the error raised.
    template <class Record>
    std::optional<Record> Load(const TableRow& row);
    /// Queues a write of this one live record, behind the loading overlay.
    template <class Record>
    void Update(const OnDone& onComplete);
    template <class Record>
    void ImmediateUpdate(const Record& record, const OnDone& onComplete);

    /// The records that may differ from what is stored, as they are now, with the mail and the
    /// purchases that were granted into them. Hand its outcome to `Settle`.
    SaveTransaction RegistUpdateTransactionList();
    void Settle(const SaveTransaction& transaction, const BackendResult& result);
    bool HasLastSaveFailed() const { return lastSaveFailed; }
    void ForgetSnapshots() { snapshots.clear(); }

    /// A save has taken the records as they are now.
    Signal<const SaveTransaction&> onSaveBegun;
    /// The backend has reported that save as stored.
    Signal<const SaveTransaction&> onSaveStored;

private:
    /// A record as it was when it was last put into a transaction.
    struct Snapshot {
        std::any record;
        int unsettledWrites = 0;
    };

    /// Registers and stores the new records of a new player.
    bool InsertAll();
    /// Stores the records that a load read from an older form (RecordStorage::IsOutOfDate).
    void StoreBroughtUpToDate(const std::vector<RowUpdate>& rows);
    template <class Record>
    void AddTransactionElement(SaveTransaction& transaction);

    BackendManager& manager;
    std::map<std::string, Snapshot, std::less<>> snapshots; ///< By table.
    bool lastSaveFailed = false;
};
