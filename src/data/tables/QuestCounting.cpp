/*
 * Sorts quest clear types into the sets that each quest list counts. Each function depends on the
 * type alone and keeps no state.
 */
#include "data/tables/QuestCounting.h"

#include <algorithm>

namespace QuestCounting {

using enum E::QuestClearType;

bool IsDaily(E::QuestClearType type)
{
    constexpr E::QuestClearType types[] = {monster_kill, common_stat_up, char_lv_up, stage_clear,
        reward_box_adv_open, gacha_char, gacha_arti, good_morning, play_min};
    return std::ranges::find(types, type) != std::end(types);
}

bool IsRepeat(E::QuestClearType type)
{
    // This compares enumerator values, so a type declared between these two becomes a repeat type
    // too, and reordering the enum changes the set.
    return monster_kill <= type && type <= gacha_arti;
}

bool CountsAfresh(E::QuestClearType type)
{
    constexpr E::QuestClearType types[] = {monster_kill, dungeon_gold_clear, dungeon_exp_clear,
        dungeon_arti_clear, char_lv_up, char_star_up, reward_box_adv_open, gacha_char, gacha_equip,
        gacha_arti, deal_graph, summon_boss, open_box, check_quest_daily, use_auto_register};
    return std::ranges::find(types, type) != std::end(types);
}

} // namespace QuestCounting
