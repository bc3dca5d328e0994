/*
 * Keeps confirmed payments in a small database until they are finished. A purchase passes through
 * the sheet, gets a random id and is written down before the caller hears of it, so a reported
 * payment can be found again after a restart. Ledger access goes through one helper, which turns
 * exceptions into a logged false.
 */
#include "services/store/TestStore.h"

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "services/local/Database.h"
#include "services/local/Secrets.h"

namespace {

constexpr const char* LedgerSchema =
    "CREATE TABLE unfinished(id TEXT NOT NULL UNIQUE, buyer TEXT NOT NULL, product TEXT NOT NULL)";
constexpr int LedgerVersion = 1;

} // namespace

TestStore::TestStore(const std::filesystem::path& dataFolder, std::string pageAddress)
    : file(dataFolder / "store.db"), pageAddress(std::move(pageAddress))
{
}

// Defined here because the header only declares Database, and unique_ptr needs the whole type to
// delete it.
TestStore::~TestStore() = default;

bool TestStore::WithLedger(const std::function<void(Database&)>& work)
{
    try {
        // A failed opening leaves the pointer empty, so the next call tries again.
        if (!ledger)
            ledger = std::make_unique<Database>(file, LedgerSchema, LedgerVersion);
        work(*ledger);
        return true;
    } catch (const std::exception& error) {
        Log::Error("The store cannot use {}: {}", file.string(), error.what());
        return false;
    }
}

void TestStore::Purchase(
    const std::string& buyer, const StoreProduct& product, PurchaseCallback onDone)
{
    sheet.Ask(product, [this, buyer, productId = product.id, onDone](bool confirmed) {
        const StoreTransaction payment{Secrets::NewToken(), productId};
        // Nothing is written without a confirmation. A failed write reports neither a payment nor
        // a cancellation.
        const bool paid = confirmed && WithLedger([&](Database& db) {
            db.Run("INSERT INTO unfinished VALUES(?, ?, ?)", payment.id, buyer, productId);
        });
        onDone({.payment = paid ? std::optional(payment) : std::nullopt, .cancelled = !confirmed});
    });
}

std::optional<std::vector<StoreTransaction>> TestStore::Unfinished(const std::string& buyer)
{
    std::vector<StoreTransaction> payments;
    if (std::error_code ignored; !std::filesystem::exists(file, ignored))
        return payments;
    const bool read = WithLedger([&](Database& db) {
        auto query =
            db.Query("SELECT id, product FROM unfinished WHERE buyer = ? ORDER BY rowid", buyer);
        while (query.executeStep())
            payments.push_back({query.getColumn(0).getString(), query.getColumn(1).getString()});
    });
    // Rows read before a failure are dropped, so a partial list does not pass for a complete one.
    return read ? std::optional(std::move(payments)) : std::nullopt;
}

void TestStore::Finish(const std::string& transactionId)
{
    WithLedger([&](Database& db) { db.Run("DELETE FROM unfinished WHERE id = ?", transactionId); });
}

bool TestStore::OpenStorePage()
{
    return !pageAddress.empty() && Platform::OpenUrl(pageAddress);
}
