#pragma once

#include "engine/base/BigInt.h"

#include <boost/describe/class.hpp>

/// What each source added to a sandbox hero's stats at their last refresh.
struct DebugClass {
    BigInt grade_atk, grade_hp, grade_def;
    float level_atk = 0, level_hp = 0, level_def = 0;
    float common_atk = 0, common_hp = 0, common_def = 0;
    float common_critChance = 0, common_critDmg = 0, common_atkSpeed = 0, common_atkRange = 0;
    float passive_enhance_damage = 0, passive_skill_damage = 0, passive_crit_damage = 0;

    // From here to the artifacts they are fractions.
    float equip_glove_atk = 0, equip_boots_atk = 0, equip_helmet_def = 0, equip_armor_hp = 0;
    /// Rolled apart from the values that reached the stats.
    float dice_atk = 0, dice_hp = 0, dice_def = 0, dice_crit_chance = 0, dice_crit_dmg = 0,
          dice_enhance_damage = 0, dice_skill_damage = 0, dice_boss_damage = 0;
    float ads_atk = 0, ads_hp = 0, ads_def = 0, ads_skill_damage = 0, ads_boss_damage = 0;
    float arti_atk = 0, arti_hp = 0, arti_def = 0, arti_crit_chance = 0, arti_crit_damage = 0;

    /// Each buff's share of the buffed stat.
    float buff_atk_speed = 0, buff_atk = 0, buff_crit_chance = 0, buff_defence = 0;
};

BOOST_DESCRIBE_STRUCT(DebugClass, (),
    (grade_atk, grade_hp, grade_def, level_atk, level_hp, level_def, common_atk, common_hp,
        common_def, common_critChance, common_critDmg, common_atkSpeed, common_atkRange,
        passive_enhance_damage, passive_skill_damage, passive_crit_damage, equip_glove_atk,
        equip_boots_atk, equip_helmet_def, equip_armor_hp, dice_atk, dice_hp, dice_def,
        dice_crit_chance, dice_crit_dmg, dice_enhance_damage, dice_skill_damage, dice_boss_damage,
        ads_atk, ads_hp, ads_def, ads_skill_damage, ads_boss_damage, arti_atk, arti_hp, arti_def,
        arti_crit_chance, arti_crit_damage, buff_atk_speed, buff_atk, buff_crit_chance,
        buff_defence))
