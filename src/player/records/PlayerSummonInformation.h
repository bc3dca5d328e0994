#pragma once

#include "engine/base/OrderedMap.h"
#include "player/records/UnknownFields.h"

#include <string>
#include <vector>

/// The summon record: summon levels, their experience and the points of each pick-up banner.
struct PlayerSummonInformation {
    /// Counts heroes just summoned. One call gains at most one level.
    void AddHeroSummonExp(int addValue);

    int hero_summon_level = 1;
    int hero_summon_level_exp = 0;
    int hero_summon_reward_level = 1; ///< The next level whose reward can be claimed.
    int equip_summon_normal_reward_exp = 0;
    int equip_summon_rare_reward_exp = 0;
    int arti_summon_level = 1;
    /// Points by banner id. A banner without an entry has not been looked at yet.
    OrderedMap<std::string, int> pick_up_summon_exp_dict;
    /// By banner id, the point steps whose rewards were taken.
    OrderedMap<std::string, std::vector<int>> gain_pick_up_summon_reward_exp_dict;
    UnknownFields unknownFields;
};
