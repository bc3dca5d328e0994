#include "services/ServiceSettings.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ServiceSettings, developerPassword, webhookUrl,
    storeUrl, interstitialTestID, interstitialID, rewardTestID, rewardID, testDiviceIds,
    stageLeaderboards, paymentLeaderboard)

ServiceSettings ServiceSettings::Load(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path path = dataFolder / "services.json";
    std::ifstream file(path);
    if (!file)
        return {};
    try {
        return nlohmann::json::parse(file).get<ServiceSettings>();
    } catch (const std::exception&) {
        // A folder of that name cannot be read either. The parser's message quotes the text,
        // which may be a secret.
        Log::Warning("{} cannot be read; the defaults are used", path.string());
        return {};
    }
}
