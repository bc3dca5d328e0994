/*
 * Maps an item's key to the places where the player can be sent for it, and tells which items have
 * a detail view. The answers rest on fixed lists of keys, and a key outside them gives an empty
 * list or false.
 */
#include "player/rules/ItemDetailUtility.h"

#include <algorithm>

namespace ItemDetail::Utility {
namespace {

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys)
{
    // Compares whole keys by their text, so a shared beginning such as box_item does not match
    // box_item_0.
    return std::ranges::find(keys, key) != keys.end();
}

} // namespace

std::vector<E::ItemGoToPlace> GetItemGoToPlace(const S::ItemStruct& item)
{
    if (IsOneOf(item.value,
            {"gacha_char_ticket", "gacha_equip_normal_ticket", "gacha_equip_rare_ticket",
                "gacha_arti_ticket"}))
        return {E::ItemGoToPlace::shop_package};
    if (item.value == "dia")
        return {E::ItemGoToPlace::shop_currency};
    if (item.value == "gold")
        return {E::ItemGoToPlace::dungeon_gold};
    if (IsOneOf(item.value, {"char_exp", "char_break_exp"}))
        return {E::ItemGoToPlace::dungeon_exp};
    if (item.value == "arti_exp")
        return {E::ItemGoToPlace::adv_box};
    return {};
}

std::vector<E::ItemGoToPlace> GetEmptyGoto(const S::ItemStruct& item)
{
    // The answer can differ from GetItemGoToPlace for the same item: gold leads to goto_stage here
    // and to dungeon_gold there.
    if (IsOneOf(item.value, {"gold", "char_exp", "acc_exp", "dice", "arti_exp"}))
        return {E::ItemGoToPlace::goto_stage};
    if (IsOneOf(item.value, {"dungeon_gold_key", "dungeon_exp_key", "dungeon_arti_key"}))
        return {E::ItemGoToPlace::daily_reward};
    return {};
}

bool CheckHaveDetail(std::string_view itemKey)
{
    // A new box needs its key in this list before it counts as having details.
    return IsOneOf(itemKey,
        {"box_item_0", "box_item_1", "box_item_2", "box_item_3", "box_item_4", "box_item_rare",
            "box_item_acc_lv", "box_equip", "box_equip_rare", "box_equip_fighter",
            "box_equip_fighter_rare", "box_equip_tanker", "box_equip_tanker_rare",
            "box_equip_ranged", "box_equip_ranged_rare", "box_equip_supporter",
            "box_equip_supporter_rare", "box_char_epic", "box_char_legend"});
}

} // namespace ItemDetail::Utility
