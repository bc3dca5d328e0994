/*
 * Finds the level field that belongs to a stat type, for reading and for writing. Both go through
 * one switch, so they cannot disagree about the field, and a new stat needs its case only there.
 */
#include "player/records/PlayerCommonStatLevelInformation.h"

namespace {

using Levels = PlayerCommonStatLevelInformation;

int Levels::* FieldOf(E::StatType statType)
{
    switch (statType) {
    case E::StatType::atk:
        return &Levels::atk_level;
    case E::StatType::atk_speed:
        return &Levels::atk_speed_level;
    case E::StatType::atk_range:
        return &Levels::atk_range_level;
    case E::StatType::hp:
        return &Levels::hp_level;
    case E::StatType::def:
        return &Levels::def_level;
    case E::StatType::crit_chance:
        return &Levels::crit_chance_level;
    case E::StatType::crit_dmg:
        return &Levels::crit_dmg_level;
    }
    // A stat without a level field ends here: reading it gives 0 and writing it does nothing.
    return nullptr;
}

} // namespace

int PlayerCommonStatLevelInformation::GetLevelByType(E::StatType statType) const
{
    const auto field = FieldOf(statType);
    return field ? this->*field : 0;
}

void PlayerCommonStatLevelInformation::SetLevelByType(E::StatType statType, int value)
{
    if (const auto field = FieldOf(statType))
        this->*field = value;
}
