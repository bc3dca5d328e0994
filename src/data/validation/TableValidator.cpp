/*
 * Runs the table checks one after another and returns the faults they found as a list of messages.
 * Validate makes one validator, and the checks share its list, to which Expect adds a message when
 * a condition does not hold, instead of throwing. The helpers for lengths, texts and rewards build
 * on Expect and Refers, so one check can report several faults in a single run. A DataError that
 * does escape ends only the check it came from.
 */
#include "data/validation/TableValidator.h"

#include "core/util/ExtensionContainer.h"
#include "engine/base/Parse.h"

#include <algorithm>

namespace {

/// The argument numbers that a text uses.
std::set<char> Placeholders(std::string_view text)
{
    // Only the digit right after a brace is taken, so "{0} of {1}" gives 0 and 1. A set ignores
    // order and repeats, which lets a translation move or reuse an argument.
    std::set<char> numbers;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i - 1] == '{' && text[i] >= '0' && text[i] <= '9')
            numbers.insert(text[i]);
    }
    return numbers;
}

} // namespace

std::vector<std::string> TableValidator::Validate()
{
    using V = TableValidator;
    V validator;
    // A check runs only if it is named here.
    for (const auto check : {&V::CheckTexts, &V::CheckSettings, &V::CheckEnemies, &V::CheckStages,
             &V::CheckStageRewards, &V::CheckDungeons, &V::CheckRankingBands, &V::CheckHeroes,
             &V::CheckHeroGrowth, &V::CheckCommonStats, &V::CheckAccountGrowth, &V::CheckEquipment,
             &V::CheckArtifacts, &V::CheckDice, &V::CheckFigures, &V::CheckItems, &V::CheckSummons,
             &V::CheckBanners, &V::CheckBoxes, &V::CheckAdvertisementBoxes, &V::CheckShop,
             &V::CheckQuests, &V::CheckGuide, &V::CheckCalendars}) {
        // The try stands inside the loop so that a check cut short by a DataError still lets the
        // rest run; what it reported before stays in the list. Exceptions of unrelated types leave
        // Validate.
        try {
            (validator.*check)();
        } catch (const DataError& fault) {
            validator.faults.emplace_back(fault.what());
        }
    }
    // A member is not moved by a plain return, so the explicit move saves copying the list.
    return std::move(validator.faults);
}

bool TableValidator::Expect(
    bool holds, Place place, std::string_view column, std::string_view fault)
{
    // The DataError is built only for its message and is not thrown, so the caller goes on with
    // its next condition.
    if (!holds)
        faults.emplace_back(DataError(place.chart, place.index, column, fault).what());
    return holds;
}

void TableValidator::Positive(Place place, std::string_view column, bool isPositive)
{
    Expect(isPositive, place, column, "must be above 0");
}

void TableValidator::Length(
    Place place, std::string_view column, std::size_t length, std::size_t wanted)
{
    Expect(length == wanted, place, column,
        fmt::format("expected {} values but found {}", wanted, length));
}

void TableValidator::Text(Place place, std::string_view column, const std::string& id)
{
    Refers<LocalizationInformation>(place, column, id);
}

void TableValidator::Reward(
    Place place, std::string_view column, const std::string& id, const BigInt& amount)
{
    // An unknown id has no item type to judge, but the amount is still checked.
    if (const auto* item = Refers<ItemInformation>(place, column, id))
        Expect(IsGrantable(*item), place, column,
            fmt::format("\"{}\" cannot be granted with the item type {}", id,
                E::ToString(item->item_type)));
    Expect(amount > 0, place, column, "the amount must be above 0");
}

void TableValidator::CheckTexts()
{
    for (const auto& row : Rows<LocalizationInformation>()) {
        for (const auto& [column, text] :
            {std::pair{"kor", &row.kor}, std::pair{"eng", &row.eng}}) {
            Expect(!ExtensionContainer::IsNullOrEmpty(*text), row, column, "the text is empty");
            Expect(text->find('|') == std::string::npos, row, column,
                "a chart would turn \"|\" into a line break");
        }
        Expect(Placeholders(row.kor) == Placeholders(row.eng), row, "kor",
            "the two languages use different placeholders");
    }
}

std::optional<std::vector<int>> TableValidator::IntsSetting(std::string_view key)
{
    // Caught here so that a list that cannot be read costs the caller only this setting, not the
    // rest of its check.
    try {
        if (Needs<GlobalSettingInformation>(key))
            return Utility::GetGlobalSettingInts(key);
    } catch (const DataError& fault) {
        faults.emplace_back(fault.what());
    }
    return std::nullopt;
}

int TableValidator::PositiveSetting(std::string_view key)
{
    const auto values = IntsSetting(key);
    if (!values)
        return 0;
    Expect(values->size() == 1 && values->front() > 0, {E::Chart::Data_const, key}, "value",
        "must be one number above 0");
    return values->front();
}

void TableValidator::CheckSettings()
{
    for (const char* key : {"ads_buff_time", "dice_option_select_max", "dungeon_max_ads",
             "dungeon_max_enter", "equip_material_exp", "equip_max_count", "figure_coin_cooltime",
             "figure_coin_cooltime_bm", "figure_coin_max_charge_free", "figure_coin_max_charge_bm",
             "gacha_char_dia", "gacha_char_ticket", "gacha_equip_normal_ticket",
             "gacha_equip_rare_ticket", "max_enemy_num", "nick_change", "offline_ads_remove_ratio",
             "offline_reward_efficiency", "piece_comp", "stage_start_term"})
        PositiveSetting(key);

    // Kept apart from PositiveSetting, which reads whole numbers: 0.5 is valid for these.
    std::vector<std::string> fractional{"dungeon_time"};
    for (const auto rarity : E::Values<E::Rarity>()) {
        PositiveSetting("arti_" + E::ToString(rarity) + "_decom_value");
        fractional.push_back("char_star_up_delta_" + E::ToString(rarity));
    }
    for (const std::string& key : fractional) {
        if (const auto* row = Needs<GlobalSettingInformation>(key))
            Positive(*row, "value", TryParseFloat(row->value) > 0.0f);
    }

    // There are as many slots as stats, numbered from 1, and no stat may come twice, so settings
    // without a fault here show each stat once.
    std::set<E::StatType> shown;
    for (std::size_t slot = 1; slot <= E::Values<E::StatType>().size(); ++slot) {
        if (const auto* row =
                Needs<GlobalSettingInformation>("common_stat_slot_" + std::to_string(slot))) {
            const auto stat = E::TryParse<E::StatType>(row->value);
            Expect(stat && shown.insert(*stat).second, *row, "value",
                "must name a stat that no other slot shows");
        }
    }
}
