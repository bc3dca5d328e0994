#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

/// What differs from one installation's services to the next. `services.json` in the data folder
/// may set any of them, under the same names.
struct ServiceSettings {
    std::string developerPassword; ///< empty switches the custom login off
    std::string webhookUrl;        ///< empty switches error reports off
    std::string storeUrl;          ///< empty opens nothing

    std::string interstitialTestID = "test/interstitial";
    std::string interstitialID = "release/interstitial";
    std::string rewardTestID = "test/rewarded";
    std::string rewardID = "release/rewarded";
    std::vector<std::string> testDiviceIds;

    /// For the server codes "1", "2" and "3".
    std::array<std::string, 3> stageLeaderboards{"5d1c7a40-0001-4c6e-9a55-1a47e2b0d001",
        "5d1c7a40-0002-4c6e-9a55-1a47e2b0d002", "5d1c7a40-0003-4c6e-9a55-1a47e2b0d003"};
    std::string paymentLeaderboard = "5d1c7a40-0004-4c6e-9a55-1a47e2b0d004";

    /// A missing file gives the defaults; a damaged one gives them with a warning.
    static ServiceSettings Load(const std::filesystem::path& dataFolder);
};
