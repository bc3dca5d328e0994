/*
 * Prices and buys levels of the stats that all heroes share, and formats their values.
 * LevelUpOffer reads the level, cost and limits without changing anything; CanLevelUp and LevelUp
 * both rest on it, so they cannot disagree. LevelUp then stores the level, takes the gold, passes
 * the step to CountStep for quests, tutorial and figures, and signals the currency change last.
 */
#include "player/rules/CommonGrowthUtility.h"

#include "core/util/ExtensionContainer.h"
#include "data/Tables.h"
#include "engine/base/Format.h"
#include "player/Counting.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerCommonStatLevelInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/QuestUtility.h"

namespace {

/// A stat with quests, a tutorial step and perhaps a figure of its own.
struct CountedStat {
    E::StatType stat;
    E::QuestClearType quest;
    E::TutorialNavigationType step;
    std::optional<E::FigureOpenType> figure;
};

constexpr CountedStat CountedStats[] = {
    {E::StatType::atk, E::QuestClearType::common_stat_atk_up,
        E::TutorialNavigationType::stat_atk_up, std::nullopt},
    {E::StatType::def, E::QuestClearType::common_stat_def_up,
        E::TutorialNavigationType::stat_def_up, E::FigureOpenType::common_stat_def_up},
    {E::StatType::hp, E::QuestClearType::common_stat_hp_up, E::TutorialNavigationType::stat_hp_up,
        E::FigureOpenType::common_stat_hp_up},
};

void CountStep(E::StatType statType, int levels)
{
    Quest::Utility::Tracking(E::QuestClearType::common_stat_up, levels);
    Quest::Utility::GuideTracking(E::QuestClearType::common_stat_accum, levels);

    // A stat outside the table adds to the two general counters above and stops here.
    const auto* counted = std::ranges::find(CountedStats, statType, &CountedStat::stat);
    if (counted == std::end(CountedStats))
        return;
    // The stat's own quest counts purchases, while its guide quest counts levels: buying 10 at
    // once adds 1 to the first and 10 to the second.
    Quest::Utility::Tracking(counted->quest, 1);
    Quest::Utility::GuideTracking(counted->quest, levels);
    PlayerEvents::Instance().tutorialStepDone.Emit(counted->quest, counted->step, true);
    if (counted->figure)
        AddToCount(PlayerUtil::GetPlayerTracking().figure_condition_dict[*counted->figure], levels);
    // Runs after the figure's count has grown, so that the notice is judged by the new number.
    RedNotiManager::Instance().CheckFigure();
}

} // namespace

namespace CommonGrowth::Utility {

std::string ToUnit(E::StatType statType, float value)
{
    switch (statType) {
    case E::StatType::atk:
    case E::StatType::hp:
    case E::StatType::def:
        // "F0" drops the decimals so that the text can be read as a whole number. Text that BigInt
        // cannot parse shows as 0.
        return ExtensionContainer::ToShortString(
            BigInt::TryParse(FormatNumber(value, "F0")).value_or(0));
    case E::StatType::atk_speed:
    case E::StatType::atk_range:
        return FormatNumber(value, "F2");
    case E::StatType::crit_chance:
    case E::StatType::crit_dmg:
        return FormatNumber(value, "F2") + "%";
    }
    return {};
}

bool CanLevelUp(E::StatType statType, int levels)
{
    return LevelUpOffer(statType, levels).allowed;
}

Offer LevelUpOffer(E::StatType statType, int levels)
{
    Offer offer;
    offer.level = PlayerUtil::GetPlayerCommonStatLevel().GetLevelByType(statType);
    offer.cost = CommonStatData::GetLevelUpSumNeedGold(statType, offer.level, offer.level + levels);
    offer.isMax = CommonStatData::CheckMax(statType, offer.level);
    // Gold equal to the cost is enough.
    offer.allowed = !offer.isMax && offer.cost <= PlayerUtil::GetPlayerWallet().gold;
    return offer;
}

bool LevelUp(E::StatType statType, int levels)
{
    const Offer offer = LevelUpOffer(statType, levels);
    if (!offer.allowed)
        return false;
    // The last entry of `max_stat_lv` is the top level. With a top of 100, a step of 10 from level
    // 95 ends at 100.
    const int topLevel = DataManager::Require<CommonStatInformation>(statType).max_stat_lv.back();
    PlayerUtil::GetPlayerCommonStatLevel().SetLevelByType(
        statType, std::min(offer.level + levels, topLevel));
    PlayerUtil::GetPlayerWallet().gold -= offer.cost;
    CountStep(statType, levels);
    // Sent after both level and gold are stored, so listeners read the new values.
    PlayerEvents::Instance().currencyChanged.Emit();
    return true;
}

} // namespace CommonGrowth::Utility
