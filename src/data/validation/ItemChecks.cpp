// The checks of items and of the summons, boxes and products that give them.
#include "data/validation/TableValidator.h"

#include "engine/base/DateTime.h"

#include <algorithm>

namespace {

constexpr int certainty = 10000;

// IsGrantable accepts an item of type currency only when its id is here, and CheckBoxes holds the
// contents of reward boxes to the same list. CheckItems asks for an item row per entry, so an id
// added here needs its row too.
constexpr std::string_view grantedCurrencies[] = {"gold", "dia", "char_exp", "char_break_exp",
    "dice", "equip_exp", "acc_exp", "gacha_char_ticket", "gacha_equip_normal_ticket",
    "gacha_equip_rare_ticket", "gacha_arti_ticket", "char_piece_epic_empty",
    "char_piece_legend_empty", "figure_coin", "ad_remove", "dungeon_gold_key",
    "dungeon_charexp_key", "dungeon_arti_key", "gold_package", "gold_package_hour",
    "char_exp_package", "char_exp_package_hour"};
constexpr std::string_view grantedKeys[] = {
    "dungeon_gold_key", "dungeon_exp_key", "dungeon_arti_key"};

bool IsAmong(std::span<const std::string_view> ids, std::string_view id)
{
    return std::ranges::find(ids, id) != ids.end();
}

/// The hero whose id follows the prefix.
const CharacterListInformation* HeroAfter(std::string_view prefix, std::string_view id)
{
    // The prefix is tested first because substr throws when its start lies past the end of the id.
    // With the prefix "character_", the id character_7 looks up hero 7; an id without the prefix
    // gives null, so callers must test the result.
    return id.starts_with(prefix)
        ? DataManager::GetData<CharacterListInformation>(id.substr(prefix.size()))
        : nullptr;
}

/// A box's id decides which table holds its contents.
bool HasContents(const std::string& box)
{
    // The words are sought anywhere in the id and the first match wins, so the order of the tests
    // matters: an id that holds both "equip" and "quest" is looked up among the equipment boxes
    // alone. An id with none of the words falls through to the advertisement boxes.
    const auto mentions = [&](const char* word) { return box.find(word) != std::string::npos; };
    if (mentions("equip"))
        return DataManager::GetData<RewardBoxEquipInformation>(box) != nullptr;
    if (mentions("acc_lv") || mentions("quest"))
        return DataManager::GetData<RewardBoxInformation>(box) != nullptr;
    if (mentions("box_char"))
        return DataManager::GetData<RewardBoxCharInformation>(box) != nullptr;
    return DataManager::GetData<RewardBoxAdvInformation>(box) != nullptr;
}

bool CanBeSummoned(const CharacterListInformation& hero)
{
    // The item's id is the hero's with character_ in front, the reverse of what HeroAfter strips.
    // A hero without such an item does not count, and droppable has to be 0, not 1.
    const auto* item = DataManager::GetData<ItemInformation>("character_" + hero.index);
    return hero.show == 1 && item && item->droppable == 0;
}

std::set<E::Rarity> EquipmentRarities(E::Job job)
{
    std::set<E::Rarity> rarities;
    for (const auto& piece : DataManager::GetDataEnumerable<EquipListInformation>()) {
        // A job other than all takes only the pieces with that very job, so pieces marked all are
        // not added for a single job.
        if (job == E::Job::all || piece.job == job)
            rarities.insert(piece.rarity);
    }
    return rarities;
}

} // namespace

// Decides whether the type and the id of an item fit together. CheckItems applies this to the item
// table and Reward to the rewards that other tables name, so a change here shifts the verdict on
// both.
bool TableValidator::IsGrantable(const ItemInformation& item)
{
    switch (item.item_type) {
    case E::ItemType::currency:
        return IsAmong(grantedCurrencies, item.index);
    case E::ItemType::key:
        return IsAmong(grantedKeys, item.index);
    case E::ItemType::box:
        return HasContents(item.index);
    case E::ItemType::piece:
        return HeroAfter("char_piece_legend_", item.index) != nullptr;
    case E::ItemType::character:
        return HeroAfter("character_", item.index) != nullptr;
    case E::ItemType::artifact:
        return DataManager::GetData<ArtiListInformation>(item.index) != nullptr;
    case E::ItemType::equipement:
        return DataManager::GetData<EquipListInformation>(item.index) != nullptr;
    }
    return false;
}

void TableValidator::CheckItems()
{
    for (const auto currency : E::Values<E::CurrencyType>()) {
        if (currency != E::CurrencyType::none)
            Needs<ItemInformation>(currency);
    }
    for (const std::string_view id : grantedCurrencies)
        Needs<ItemInformation>(id);

    for (const auto& row : Rows<ItemInformation>()) {
        Text(row, "item_name_locale_id", row.item_name_locale_id);
        Text(row, "item_desc_locale_id", row.item_desc_locale_id);
        // These two can be shown, but no wallet holds them.
        if (row.index != "summon_rune" && row.index != "arti_exp")
            Expect(IsGrantable(row), row, "item_type", "the item cannot be granted with this type");
        // Goes by the id and not by the item type, so an item named after a hero is compared even
        // when its type is wrong.
        if (const auto* hero = HeroAfter("character_", row.index))
            Expect(hero->rarity == row.item_rarity, row, "item_rarity", "differs from the hero's");
    }
}

// The place names the row in the faults and the weights supply the numbers; callers pass the same
// row for both. With mustFill the weights must reach exactly 10000, as 7000 + 2500 + 400 + 100 do.
// Without it a sum of 9000 passes too, but 10001 is still a fault.
void TableValidator::CheckWeights(Place place, const BaseProbability& weights, bool mustFill,
    const std::set<E::Rarity>& available)
{
    std::int64_t sum = 0;
    for (const auto rarity : E::Values<E::Rarity>()) {
        const int weight = ByRarity(
            rarity, weights.normal_prob, weights.rare_prob, weights.epic_prob, weights.legend_prob);
        const std::string column = E::ToString(rarity) + "_prob";
        Expect(weight >= 0, place, column, "must not be negative");
        // A weight of 0 needs nothing to draw, so a rarity may be missing from the tables as long
        // as it has no chance.
        Expect(weight <= 0 || available.contains(rarity), place, column,
            "nothing of this rarity can be drawn");
        sum += weight;
    }
    Expect(mustFill ? sum == certainty : sum <= certainty, place, "normal_prob",
        fmt::format("the weights sum to {} instead of {}", sum, certainty));
}

void TableValidator::CheckSummons()
{
    // Gathered before the rows are checked, so that a weight on a rarity whose heroes are all
    // hidden is reported at each level that has one.
    std::set<E::Rarity> heroRarities;
    for (const auto& hero : Rows<CharacterListInformation>()) {
        if (CanBeSummoned(hero))
            heroRarities.insert(hero.rarity);
    }
    Levels<GachaCharInformation>();
    for (const auto& row : Rows<GachaCharInformation>()) {
        CheckWeights(row, row, true, heroRarities);
        Expect(row.index == std::to_string(row.gacha_char_lv), row, "gacha_char_lv",
            "differs from the key");
        // Equality is allowed: with a legend_prob of 100, a pickup_prob of 100 passes and 101 does
        // not.
        Expect(row.pickup_prob <= static_cast<float>(row.legend_prob), row, "pickup_prob",
            "must be a part of legend_prob");
        // Compares addresses, not values, to exempt the last row, which has no further level to
        // rise to.
        if (&row != &Rows<GachaCharInformation>().back())
            Positive(row, "gacha_char_lvup_value", row.gacha_char_lvup_value > 0);
        Text(row, "next_lv_locale", row.next_lv_locale);
        Reward(row, "mileage_reward", E::ToString(row.mileage_reward), row.mileage_reward_value);
    }

    Needs<GachaEquipInformation>(E::Rarity::normal);
    Needs<GachaEquipInformation>(E::Rarity::rare);
    for (const auto& row : Rows<GachaEquipInformation>()) {
        CheckWeights(row, row, true, EquipmentRarities(E::Job::all));
        Positive(row, "mileage_max", row.mileage_max > 0);
        Reward(row, "mileage_reward", E::ToString(row.mileage_reward), row.mileage_reward_value);
    }
}

void TableValidator::CheckBanners()
{
    Expect(!Rows<PickupGachaListInformation>().empty(), {E::Chart::Pickup_gacha_list, ""}, "",
        "there must be a banner to fall back on");
    for (const auto& row : Rows<PickupGachaListInformation>()) {
        const auto start = DateTime::TryParse(row.pickup_start_date);
        const auto end = DateTime::TryParse(row.pickup_end_date);
        Expect(start.has_value(), row, "pickup_start_date", "must be year/month/day");
        // An optional without a value compares below one with a value. An unreadable end date
        // therefore fails here, while an unreadable start with a good end is reported once, by the
        // line above.
        Expect(end > start, row, "pickup_end_date", "must be a date after the start");
        const auto* hero = HeroAfter("character_", row.pickup_char_id);
        Expect(hero && hero->rarity == E::Rarity::legend && CanBeSummoned(*hero), row,
            "pickup_char_id", "must be the item of a legend that can be summoned");
        const auto& counts = row.ceiling_reward_numbers;
        // The search looks for a neighbour pair whose left count is not below the right one;
        // finding none means a strict rise. 10, 20, 30 passes, while 10, 20, 20 stops at the equal
        // pair. The empty test comes first because front() on an empty list is undefined.
        Expect(!counts.empty() && counts.front() > 0 &&
                std::ranges::adjacent_find(counts, std::greater_equal()) == counts.end(),
            row, "ceiling_reward_numbers", "must ascend from above 0");
        Length(row, "ceiling_reward_amount", row.ceiling_reward_amount.size(), counts.size());
    }
}

void TableValidator::CheckBoxes()
{
    for (const auto& row : Rows<RewardBoxInformation>()) {
        Rewards(row, "item_ids", row.item_ids, row.amounts);
        // Stricter than being grantable: a hero item can pass as a reward elsewhere, but its id is
        // not among the currencies and is refused here.
        for (const std::string& id : row.item_ids)
            Expect(IsAmong(grantedCurrencies, id), row, "item_ids",
                "a box grants its contents as currencies, and \"" + id + "\" is none");
    }
    // The sum may stay below 10000 here, and only pieces for the box's own job count as available:
    // a legend weight is a fault when that job has no legend piece.
    for (const auto& row : Rows<RewardBoxEquipInformation>())
        CheckWeights(row, row, false, EquipmentRarities(row.job));
    for (const auto& row : Rows<RewardBoxCharInformation>()) {
        Expect(!row.include_char.empty(), row, "include_char", "the box is empty");
        for (const std::string& id : row.include_char)
            Refers<CharacterListInformation>(row, "include_char", id);
    }
}

void TableValidator::CheckAdvertisementBoxes()
{
    struct Outcome {
        const char* column;
        int weight;
        int amount;
    };
    for (const auto& row : Rows<RewardBoxAdvInformation>()) {
        // Pairs each weight with the amount it pays out, so that one loop can check them all. A
        // new outcome has to be added here to enter the sum.
        const Outcome outcomes[] = {
            {"gold_prob", row.gold_prob, row.gold_package},
            {"char_exp_prob", row.char_exp_prob, row.char_exp_package},
            {"gacha_ticket_prob", row.gacha_ticket_prob, row.gacha_char_ticket_amount},
            {"gacha_arti_ticket_prob", row.gacha_arti_ticket_prob, row.gacha_arti_ticket_amount},
            {"gacha_equip_ticket_normal_prob", row.gacha_equip_ticket_normal_prob,
                row.gacha_equip_ticket_normal_amout},
            {"gacha_equip_ticket_rare_prob", row.gacha_equip_ticket_rare_prob,
                row.gacha_equip_ticket_rare_amout},
            {"dungeon_gold_key_prob", row.dungeon_gold_key_prob, row.dungeon_gold_key},
            {"dungeon_charexp_key_prob", row.dungeon_charexp_key_prob, row.dungeon_charexp_key},
            {"dungeon_arti_key_prob", row.dungeon_arti_key_prob, row.dungeon_arti_key},
            {"dice_prob", row.dice_prob, row.dice_amount},
        };
        std::int64_t sum = 0;
        for (const auto& [column, weight, amount] : outcomes) {
            Expect(weight >= 0, row, column, "must not be negative");
            Expect(weight <= 0 || amount > 0, row, column, "its reward has no amount");
            sum += weight;
        }
        Expect(sum <= certainty, row, "gold_prob",
            fmt::format("the weights sum to {}, more than {}", sum, certainty));
    }
}

void TableValidator::CheckShop()
{
    for (const char* id :
        {"package_1", "package_2", "package_3", "package_4", "free_currency", "free_daily_week"})
        Needs<ShopInformation>(id);
    // These popups describe their first two rewards.
    for (const char* id : {"package_1", "package_figure", "package_event"}) {
        // The length must be exactly 2, so a third reward is a fault as well.
        if (const auto* row = Needs<ShopInformation>(id))
            Length(*row, "amount", row->amount.size(), 2);
    }
    for (const auto& row : Rows<ShopInformation>()) {
        Rewards(row, "reward_ids", row.reward_ids, row.amount);
        Text(row, "loc_name", row.loc_name);
        Text(row, "loc_desc", row.loc_desc);
        for (const std::string& label : row.label)
            Expect(E::TryParse<E::ShopLabelType>(label).has_value(), row, "label",
                "there is no label \"" + label + '"');
        // Purchases with iap need a price in cost_w. The other payments need a limit above 0 and
        // exactly one reward, so a bundle of several rewards passes only with iap.
        if (row.payment == E::Payment::iap) {
            Positive(row, "cost_w", row.cost_w > 0);
        } else {
            Positive(row, "limit", row.limit > 0);
            Length(row, "reward_ids", row.reward_ids.size(), 1);
        }
    }
}
