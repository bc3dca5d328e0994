#pragma once

#include "core/types/E.h"
#include "player/records/UnknownFields.h"

/// The levels of the seven stats that gold buys for all heroes at once.
struct PlayerCommonStatLevelInformation {
    int GetLevelByType(E::StatType statType) const;
    void SetLevelByType(E::StatType statType, int value);

    int atk_level = 0;
    int atk_speed_level = 0;
    int def_level = 0;
    int hp_level = 0;
    int crit_chance_level = 0;
    int crit_dmg_level = 0;
    int atk_range_level = 0;
    /// Attack speed levels count hundredths. A record stored before they did counted steps of
    /// 0.002, and is read as this version counts them.
    bool atk_speed_in_hundredths = true;
    UnknownFields unknownFields;
};
