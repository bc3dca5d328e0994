#pragma once

#include "data/tables/BaseInformation.h"

/// A text in both languages, keyed by its text id.
struct LocalizationInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Locale;

    std::string kor;
    std::string eng;
};

/// A balance setting, keyed by its name. Each reader parses the value itself.
struct GlobalSettingInformation : BaseInformation {
    static constexpr auto chart = E::Chart::Data_const;

    std::string value;
};

namespace Utility {

// A key without a row, or a value of the wrong form, throws DataError.
const std::string& GetGlobalSetting(std::string_view key);
int GetGlobalSettingInt(std::string_view key);
float GetGlobalSettingFloat(std::string_view key);
std::vector<int> GetGlobalSettingInts(std::string_view key);

} // namespace Utility
