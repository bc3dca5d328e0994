#pragma once

#include "services/Prompt.h"
#include "services/store/StoreService.h"

#include <filesystem>
#include <memory>

class Database;

/// Stands in for the platform's store: a sheet that confirms or cancels, and charges nothing.
class TestStore final : public StoreService {
public:
    TestStore(const std::filesystem::path& dataFolder, std::string pageAddress);
    ~TestStore() override;

    void Purchase(
        const std::string& buyer, const StoreProduct& product, PurchaseCallback onDone) override;
    std::optional<std::vector<StoreTransaction>> Unfinished(const std::string& buyer) override;
    void Finish(const std::string& transactionId) override;
    bool OpenStorePage() override;

    /// Answered with whether the player confirmed.
    Prompt<StoreProduct, bool> sheet;

private:
    /// Opens the ledger on first use. Logs a failure and returns false.
    bool WithLedger(const std::function<void(Database&)>& work);

    std::filesystem::path file;
    std::string pageAddress;
    std::unique_ptr<Database> ledger;
};
