#include "player/rules/CommonGrowthUtility.h"

#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "engine/base/Format.h"
#include "player/PlayerUtil.h"

namespace CommonGrowth::Utility {

std::string ToUnit(E::StatType statType, float value)
{
    switch (statType) {
    case E::StatType::atk:
    case E::StatType::hp:
    case E::StatType::def:
        return ExtensionContainer::ToShortString(
            BigInt::TryParse(FormatNumber(value, "F0")).value_or(0));
    case E::StatType::atk_speed:
    case E::StatType::atk_range:
        return FormatNumber(value, "F2");
    case E::StatType::crit_chance:
    case E::StatType::crit_dmg:
        return FormatNumber(value, "F2") + "%";
    }
    return {};
}

bool CanLevelUp(E::StatType statType, int levels)
{
    const int level = PlayerUtil::GetPlayerCommonStatLevel().GetLevelByType(statType);
    return !CommonStatData::CheckMax(statType, level) &&
        CommonStatData::GetLevelUpSumNeedGold(statType, level, level + levels) <=
        PlayerUtil::GetPlayerWallet().gold;
}

} // namespace CommonGrowth::Utility
