/*
 * Measures how far the player is towards a figure's conditions, and words those conditions and the
 * figure's effects for display. Progress comes from `playable_stage` for stage clears and
 * otherwise from `figure_condition_dict`, which is filled in two ways: `Tracking` adds to a count,
 * while `RefreshDerivedConditions` overwrites those that can be read off other records. Call the
 * latter after such a record changes, or `CheckUpgradeCondition` judges by old numbers. It does
 * not refresh the figure notice, as `Tracking` does.
 */
#include "player/rules/FigureUtility.h"

#include "core/text/Localization.h"
#include "data/Tables.h"
#include "engine/base/Format.h"
#include "player/Counting.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerCommonStatLevelInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"

namespace Figure::Utility {
namespace {

using enum E::FigureOpenType;
using ::Utility::ToText;

const FigureListInformation& Row(const std::string& index)
{
    return DataManager::Require<FigureListInformation>(index);
}

const char* UnitTextId(E::FigureOpenType type)
{
    switch (type) {
    case stage_clear:
    case dungeon_gold_clear:
    case dungeon_exp_clear:
    case dungeon_arti_clear:
        return "ui_text_figure_clear";
    case dungeon_gold_key_use:
    case dungeon_exp_key_use:
    case dungeon_arti_key_use:
        return "ui_text_figure_use_pcs";
    case dungeon_gold_ads:
    case dungeon_exp_ads:
    case dungeon_arti_ads:
        return "ui_text_figure_acquired_pcs";
    default:
        return "ui_text_figure_count";
    }
}

void RecountHeroes(E::Rarity rarity, int& levelsGained, int& stars)
{
    // Reset first, because the callers pass references into the stored progress, which would
    // otherwise grow with each refresh.
    levelsGained = 0;
    stars = 0;
    for (const auto& [id, hero] : PlayerUtil::GetPlayerCharacter().characterDict) {
        if (PlayerCharacterInformation::GetRarity(id) == rarity) {
            // A hero at level 1 has gained none, so heroes at levels 5 and 1 add 4 and 0. The
            // subtraction is done in 64 bits, where it cannot overflow.
            AddToCount(levelsGained, std::int64_t{hero.level} - 1);
            AddToCount(stars, hero.grade);
        }
    }
}

} // namespace

int GetUpgradeValue(const std::string& index, int star)
{
    const FigureListInformation& row = Row(index);
    // Star 0 stands for the acquisition; star 1 reads entry 0 of the list, and star 3 entry 2.
    return star <= 0 ? row.open_value : EntryOrLast(row.star_up_value, star - 1);
}

int GetProgress(const std::string& index)
{
    const E::FigureOpenType type = Row(index).open_type;
    return type == stage_clear ? PlayerUtil::GetPlayerInformation().playable_stage
                               : PlayerUtil::GetPlayerTracking().figure_condition_dict[type];
}

bool CheckUpgradeCondition(const std::string& index, int star)
{
    return GetProgress(index) >= GetUpgradeValue(index, star);
}

std::string GetUpgradeLocale(const std::string& index, int star)
{
    const E::FigureOpenType type = Row(index).open_type;
    return Format("{0} {1} {2}", ToText("ui_text_figure_type_" + E::ToString(type)),
        GetUpgradeValue(index, star), ToText(UnitTextId(type)));
}

float GetEffectStat(const std::string& index, int star)
{
    const FigureListInformation& row = Row(index);
    // One entry for each star from 0 to 5, so raising `MaxStar` above 5 needs further entries
    // here.
    const float byStar[] = {row.base_stat, row.star_1_stat, row.star_2_stat, row.star_3_stat,
        row.star_4_stat, row.star_5_stat};
    return 0 <= star && star <= MaxStar ? byStar[star] : 0;
}

std::string GetEffectTypeLocale(const std::string& index)
{
    return ToText("ui_text_figure_stat_" + E::ToString(Row(index).effect_type));
}

std::string GetHoldingEffectLocale(const std::string& index, int star)
{
    // Shows the table's value for the star, not the owned figure's `effect_value`, which an
    // enhancement may have changed.
    return Format("{0} +{1}%", GetEffectTypeLocale(index), GetEffectStat(index, star));
}

int GetCoinMax()
{
    return ::Utility::GetGlobalSettingInt(PlayerUtil::GetPlayerInformation().paid_figure_ads
            ? "figure_coin_max_charge_bm"
            : "figure_coin_max_charge_free");
}

int GetCoinSeconds()
{
    const int minutes = ::Utility::GetGlobalSettingInt(
        PlayerUtil::GetPlayerInformation().paid_figure_ads ? "figure_coin_cooltime_bm"
                                                           : "figure_coin_cooltime");
    // Multiplied as `BigInt`, so that a large setting does not overflow an `int` on the way; 5
    // minutes give 300 seconds.
    return (BigInt(minutes) * SecondsPerMinute).ToInt();
}

void Tracking(E::FigureOpenType condition, int amount)
{
    AddToCount(PlayerUtil::GetPlayerTracking().figure_condition_dict[condition], amount);
    RedNotiManager::Instance().CheckFigure();
}

void RefreshDerivedConditions()
{
    PlayerTrackingInformation& tracking = PlayerUtil::GetPlayerTracking();
    auto& progress = tracking.figure_condition_dict;
    progress[char_star_up] = tracking.guideQuestDict[E::QuestClearType::char_star_up_accum];
    RecountHeroes(E::Rarity::normal, progress[normal_char_lv_up], progress[normal_char_star_up]);
    RecountHeroes(E::Rarity::rare, progress[rare_char_lv_up], progress[rare_char_star_up]);
    RecountHeroes(E::Rarity::epic, progress[epic_char_lv_up], progress[epic_char_star_up]);

    const PlayerInformation& account = PlayerUtil::GetPlayerInformation();
    // The stored level is the next one to play, so level 4 means 3 levels cleared.
    progress[dungeon_gold_clear] = account.gold_dungeon_level - 1;
    progress[dungeon_exp_clear] = account.char_exp_dungeon_level - 1;
    progress[dungeon_arti_clear] = account.arti_dungeon_level - 1;

    const PlayerCommonStatLevelInformation& levels = PlayerUtil::GetPlayerCommonStatLevel();
    progress[common_stat_def_up] = levels.def_level;
    progress[common_stat_hp_up] = levels.hp_level;
}

} // namespace Figure::Utility
