/*
 * Pairs name patterns with the values that fill them, so that a test can build the names and look
 * them up among the shipped ones. Column, Members and Numbers make the value sets from tables,
 * enums and ranges; the four Of functions join those sets to patterns, and All strings their lists
 * together. Nothing is cached: a call reads its tables again, so new rows take part by themselves,
 * while the values written out here have to be kept up by hand.
 */
#pragma once

#include "core/types/E.h"
#include "engine/base/Assets.h"
#include "engine/base/Json.h"

#include <set>

/// The names that the code puts together while it runs, and so cannot be read off its source.
namespace ComposedNames {

using Values = std::set<std::string>;

/// Each pattern, with each value in the place of its "{0}".
struct Family {
    // Two patterns with the values "1" to "5" stand for ten names, as for the boss talks below.
    std::vector<std::string> patterns;
    Values values;
};

using RowFilter = std::function<bool(const Json& row)>;

/// A column's cells, or the elements of its lists.
inline Values Column(const std::string& table, const char* column, const RowFilter& accepts = {})
{
    Values values;
    const Json rows = Json::Parse(Assets::Read("Json/" + table + ".json"));
    for (const Json& row : rows.AsArray()) {
        // An empty filter tests false and so accepts the row; calling it would throw.
        if (accepts && !accepts(row))
            continue;
        // A single value is wrapped in an array of one, so that "a" and ["a", "b"] go through the
        // same loop. The set drops what several rows repeat.
        const Json& cell = row.At(column);
        for (const Json& value : cell.IsArray() ? cell.AsArray() : Json::Array{cell})
            values.insert(value.AsString());
    }
    return values;
}

// The enum type is deduced only when an exception is passed, as in Members({Label::none}); with
// none to leave out it must be named, as in Members<E::Job>().
template <class Enum>
Values Members(std::initializer_list<Enum> except = {})
{
    Values values;
    for (const Enum member : E::Values<Enum>())
        if (std::ranges::find(except, member) == except.end())
            values.emplace(E::ToString(member));
    return values;
}

// Both ends count: Numbers(0, 3) gives "0", "1", "2" and "3". A last below the first gives an
// empty set.
inline Values Numbers(int first, int last)
{
    Values values;
    for (int number = first; number <= last; ++number)
        values.insert(std::to_string(number));
    return values;
}

inline std::vector<Family> OfBattles()
{
    const Values places = Column("Stage", "bg_name");
    // Kept apart from the stage places because these are held to four patterns only, without a
    // "World/{0}_0" picture or a "place_name_{0}" text.
    const Values dungeons{"bg03_floor", "bg04_dungeon_gold", "bg05_dungeon_legacy"};
    // A boss always comes from above, and so is seen from the front.
    const Values threeFaced{"1000_rat", "1001_bat", "1002_snake"};
    // A name with "_boss" in it is asked for by its front alone: 2000_boss_ogre would give
    // "2000_boss_ogre_front" and its Actors/ picture. Other names stand as they are, and the
    // three-faced ones go into neither set.
    Values bosses;
    Values plain;
    for (const std::string& name : Column("Enemy_list", "prefab_name"))
        if (!threeFaced.contains(name))
            (name.find("_boss") != std::string::npos ? bosses : plain).insert(name);
    return {
        {{"BG/{0}", "World/fortress_{0}", "World/fortress_front_{0}", "Lobby/banner_{0}"},
            dungeons},
        {{"BG/{0}", "World/fortress_{0}", "World/fortress_front_{0}", "Lobby/banner_{0}",
             "World/{0}_0", "place_name_{0}"},
            places},
        {{"{0}"}, plain},
        {{"{0}_front", "Actors/{0}_front"}, bosses},
        {{"{0}_front", "{0}_back", "{0}_side"}, threeFaced},
        {{"talk_boss_{0}", "talk_boss_clear_{0}"}, Numbers(1, 5)},
        {{"Story/page_{0}", "ui_cutscene_page_{0}"}, Numbers(0, 6)},
        {{"Story_{0}"}, Numbers(1, 7)},
    };
}

inline std::vector<Family> OfHeroes()
{
    // Keeps the row passive_5 from asking for a skill icon.
    const auto isNotPartyPassive = [](const Json& row) { return row.At("index") != "passive_5"; };
    return {
        {{"{0}", "Actors/{0}"}, Column("Char_list", "prefab_name")},
        {{"{0}"}, Column("Char_list", "prefab_weapon")},
        {{"Growth/ui_icon_skill_{0}"}, Column("Character_skill", "index", isNotPartyPassive)},
        {{"ui_text_rarity_{0}", "ui_text_new_{0}_hero_tutorial_noti", "Summon/ui_frame_rune_{0}",
             "Goods/ui_icon_hero_amount_card_{0}"},
            Members<E::Rarity>()},
        {{"ui_text_job_{0}", "Hero/ui_icon_class_{0}"}, Members<E::Job>()},
        {{"text_{0}", "common_stat_{0}", "Growth/ui_icon_{0}"}, Column("Common_stat", "index")},
        {{"text_{0}"}, Column("Arti_list", "stat_type")},
        {{"text_{0}_percent", "text_{0}_s_percent"},
            Column("Char_list", "all_s_dice_open_stat_type")},
        {{"text_add_{0}"}, Members<E::DiceStatType>()},
        {{"text_{0}_stat_min_max"}, Column("Dice_add_stat", "stat")},
        {{"Growth/ui_icon_unit_dice_{0}"}, {"d", "c", "b", "a", "s", "ss"}},
        {{"ui_text_equip_type_{0}", "Growth/ui_icon_equipment_{0}"}, Members<E::EquipType>()},
        {{"text_{0}_s_percent_orange"}, Column("Equip_type_info", "stat")},
        {{"ui_text_figure_type_{0}"}, Members<E::FigureOpenType>()},
        {{"ui_text_figure_stat_{0}"}, Members<E::FigureEffectType>()},
    };
}

inline std::vector<Family> OfShops()
{
    using Label = E::ShopLabelType;
    Values featured;
    // Drops what comes before the first underscore, so "a_b_c" gives "b_c". Without an underscore,
    // npos + 1 wraps to 0 and the whole id stays.
    for (const std::string& item : Column("Pickup_gacha_list", "pickup_char_id"))
        featured.insert(item.substr(item.find('_') + 1));
    // The other packages have popups of their own.
    const auto isPlainPackage = [](const Json& row) {
        // A row without an index reads as "", which is not among the three names, and so counts as
        // plain.
        return row.At("shop_category") == "package" &&
            !Values{"package_1", "package_figure", "package_event"}.contains(row.Get("index", ""));
    };
    return {
        {{"Pickup/ui_pickup_banner_{0}", "Pickup/ui_pickup_tap_{0}"}, featured},
        {{"Summon/summon_equip_{0}", "ui_text_summon_equip_{0}"}, {"normal", "rare"}},
        {{"ui_text_shop_package_desc_{0}"}, Column("Shop", "reward_ids", isPlainPackage)},
        {{"ui_text_shop_{0}"}, Members({Label::none})},
        {{"Shop/ui_icon_{0}_tag"}, {"free", "hot", "sale"}},
        {{"Shop/{0}_soldout"},
            Column("Shop", "bg_name",
                [](const Json& row) { return row.Get("index", "").starts_with("free_"); })},
        {{"Goods/ui_icon_{0}"}, Members({E::CurrencyType::none})},
    };
}

inline std::vector<Family> OfMenus()
{
    // The lobby icon pattern comes twice: the first values need a menu text beside the icon, the
    // second ones just the icon.
    return {
        {{"ui_text_menu_{0}", "Lobby/ui_icon_{0}"},
            {"growth", "hero", "dungeon", "inventory", "summon", "shop", "quest", "calendar",
                "ranking", "offline", "power_saving", "info", "options"}},
        {{"Lobby/ui_icon_{0}"}, {"mail", "ads_buff", "figure", "calendar_new", "gift"}},
        {{"ui_noti_contents_open_{0}"}, Members<E::LockType>()},
        {{"ui_text_{0}_desc"}, Members<E::ItemGoToPlace>()},
        {{"ui_help_{0}", "ui_help_{0}_desc"}, {"battle", "guide", "growth", "heroes", "offline"}},
        {{"ui_text_buff_{0}", "AdsBuff/ui_icon_buff_{0}"}, Members<E::AdsBuffType>()},
        {{"ui_text_buff_help_{0}_title"}, {"timed", "bonus"}},
        {{"ui_text_option_shake_{0}"}, Numbers(0, 3)},
        {{"Rank/ui_icon_ranking_{0}"}, Numbers(1, 3)},
    };
}

inline std::vector<Family> All()
{
    // A list and not a map by pattern, since one pattern may serve several families: "{0}" stands
    // for enemies and weapons alike, each with values of its own.
    std::vector<Family> all;
    for (const auto& some : {OfBattles(), OfHeroes(), OfShops(), OfMenus()})
        all.insert(all.end(), some.begin(), some.end());
    return all;
}

} // namespace ComposedNames
