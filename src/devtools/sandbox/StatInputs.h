#pragma once

#include "core/types/E.h"
#include "player/records/PlayerCommonStatLevelInformation.h"

// The growth that the sandbox's heroes read in place of a player's records.

enum class T_EAdsBuffType { skill, boss, cooltime, gold, bonus };
enum class T_EAdsBuffBonusType { atk, def, hp };

/// The levels of the advertisement buffs, each a key of Ads_buff.
struct TestAdsBuff {
    /// As a fraction; 0 for `bonus`.
    float GetStat(T_EAdsBuffType type) const;
    /// In percent.
    float GetBonusStat(T_EAdsBuffBonusType type) const;

    int skillLevel = 0;
    int bossLevel = 0;
    int cooltimeLevel = 0;
    int goldLevel = 0;
    int bonusLevel = 0;
};

/// The level assumed for every artifact of a rarity; at 0 none of them is owned.
struct TestArti {
    int GetRarityLevel(E::Rarity rarity) const;
    /// What the artifacts give that job, in percent.
    float GetStat(E::Job job, E::StatType statType) const;

    int normal_level = 0;
    int rare_level = 0;
    int epic_level = 0;
    int legend_level = 0;
};

using TestCommonGrowth = PlayerCommonStatLevelInformation;

/// What the whole party shares.
struct StatInputs {
    TestArti arti;
    TestAdsBuff adsBuff;
    TestCommonGrowth commonGrowth;
};
