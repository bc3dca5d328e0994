/*
 * Looks up settings in the loaded Data_const table and parses them anew on each call. The typed
 * readers share ParseSetting, which reports a value that does not parse under its key.
 */
#include "data/tables/GlobalTables.h"

#include "core/util/ExtensionContainer.h"
#include "data/DataManager.h"
#include "engine/base/Parse.h"

namespace Utility {

namespace {

template <class Value>
Value ParseSetting(std::string_view key, Value (*parse)(std::string_view))
{
    try {
        return parse(GetGlobalSetting(key));
    } catch (const std::invalid_argument& fault) {
        throw DataError(E::Chart::Data_const, key, "value", fault.what());
    }
}

} // namespace

// The reference points into the table's row, so it must not be kept across a load.
const std::string& GetGlobalSetting(std::string_view key)
{
    return DataManager::Require<GlobalSettingInformation>(key).value;
}
int GetGlobalSettingInt(std::string_view key)
{
    return ParseSetting(key, ParseInt);
}
float GetGlobalSettingFloat(std::string_view key)
{
    return ParseSetting(key, ParseFloat);
}
std::vector<int> GetGlobalSettingInts(std::string_view key)
{
    return ParseSetting(key, ExtensionContainer::ParseArrayInt);
}

} // namespace Utility
