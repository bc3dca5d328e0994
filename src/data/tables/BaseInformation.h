#pragma once

#include "core/types/E.h"
#include "engine/base/BigInt.h"

#include <string>
#include <string_view>
#include <vector>

namespace E {

// The tables by their chart names, in the order in which they load.
// clang-format off
#define E_CHART(X) X(Locale, 0) X(Data_const, 1) X(Enemy_list, 2) X(Char_list, 3) \
    X(Char_star_up, 4) X(Stage, 5) X(Common_stat, 6) X(Character_skill, 7) X(Gacha_char, 8) \
    X(Item_info, 9) X(Gacha_equip, 10) X(Equip_list, 11) X(Gacha_arti, 12) X(Arti_list, 13) \
    X(Arti_lv_info, 14) X(Arti_lvup_prob, 15) X(Char_break_lv, 16) X(Char_lv_up, 17) \
    X(Dice_add_stat, 18) X(Equip_type_info, 19) X(Equip_lv_up, 20) X(Reward_box_adv, 21) \
    X(Reward_box_equip, 22) X(Acc_lv_up, 23) X(Reward_box, 24) X(Stage_reward, 25) \
    X(Reward_box_char, 26) X(Dungeon, 27) X(Goto, 28) X(Content_open, 29) X(Quest_repeat, 30) \
    X(Quest_daily, 31) X(Quest_daily_complete, 32) X(Ads_buff, 33) X(Daily_attendance, 34) \
    X(Quest_guide, 35) X(Shop, 36) X(New_attendance, 37) X(Stage_ranking_reward, 38) \
    X(Pickup_gacha_list, 39) X(Figure_list, 40)
ENUMERATION(Chart, E_CHART)
// clang-format on

} // namespace E

/// What every table row has: its key. Keys are compared exactly, and a numeric key is the plain
/// decimal text of the number.
struct BaseInformation {
    std::string index;
};

/// Picks a rarity's column out of a row; 0 for a value that is no rarity.
template <class T>
T ByRarity(E::Rarity rarity, T normal, T rare, T epic, T legend)
{
    switch (rarity) {
    case E::Rarity::normal:
        return normal;
    case E::Rarity::rare:
        return rare;
    case E::Rarity::epic:
        return epic;
    case E::Rarity::legend:
        return legend;
    }
    return T{};
}
