/*
 * Spends gold on the common stats that all heroes share. Three quests ask for a certain stat, and
 * the chore buys whatever suits the strongest hero best. The chore plans on copies of the player's
 * levels and gold, comparing how much a hero's worth would rise with each stat, and hands the
 * resulting levels to BuyUpTo. That method also serves the quests and does the tapping.
 */
#include "core/system/LocalCache.h"
#include "data/Tables.h"
#include "devtools/playtest/player/Errands.h"
#include "devtools/playtest/player/Player.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerCommonStatLevelInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/CommonGrowthUtility.h"
#include "player/rules/HeroStats.h"
#include "player/rules/HeroUtility.h"
#include "player/rules/QuestUtility.h"

namespace {

using Clear = E::QuestClearType;
using Levels = PlayerCommonStatLevelInformation;
using Stat = E::StatType;

const std::map<Clear, Stat> StatOfQuest = {{Clear::common_stat_atk_up, Stat::atk},
    {Clear::common_stat_def_up, Stat::def}, {Clear::common_stat_hp_up, Stat::hp}};

/// The strongest hero, before common growth.
HeroStats LeadingHero()
{
    // At least one hero must be owned, as the first in the list is taken without a check.
    const CharacterListInformation& row = *Hero::Utility::GetFilterListInSort().front();
    const CharacterInformation& hero = PlayerUtil::GetPlayerCharacter().characterDict.at(row.index);
    // Common growth is left out here because Worth adds it for each set of levels that it
    // compares.
    HeroStats stats(row);
    stats.AddStars(row.rarity, hero.grade);
    stats.AddLevels(row, hero.level);
    return stats;
}

/// How a player rates a hero, on a scale where equal steps are equal shares: damage counts most.
double Worth(HeroStats hero, const Levels& levels)
{
    // The hero is a copy, so growth added for one comparison doesn't pile up in the next.
    hero.AddCommonGrowth(levels);
    hero.ApplyBonuses({});
    const S::StatInfo& stat = hero.stat;
    // The average factor from critical hits, with the chance capped at 100%: a chance of 50 and a
    // damage of 120 give 1 + 0.5 * 1.2 = 1.6.
    const float critical =
        1 + std::min(stat.critical_chance / 100, 1.f) * stat.critical_damage / 100;
    const double damage =
        stat.attack.ToDouble() * static_cast<double>(hero.attack_speed * critical);
    // With logarithms, doubling the damage adds about 0.69 whatever its size, and doubling the
    // health 0.45 times that, about 0.31. log1p keeps a defence of zero finite.
    return std::log(damage) + 0.45 * std::log(stat.hp.ToDouble()) +
        0.3 * std::log1p(stat.defence.ToDouble()) +
        0.3 * std::log(static_cast<double>(hero.attack_range));
}

BigInt NextLevelCost(Stat stat, const Levels& levels)
{
    const int level = levels.GetLevelByType(stat);
    return CommonStatData::GetLevelUpSumNeedGold(stat, level, level + 1);
}

// Works on a copy, so trying out a level doesn't touch the player's own record.
Levels Raised(Levels levels, Stat stat, int by)
{
    levels.SetLevelByType(stat, levels.GetLevelByType(stat) + by);
    return levels;
}

/// The stat whose next level gives the most for its gold, or else just the cheapest.
std::optional<Stat> BestBuy(const HeroStats& hero, const Levels& levels, bool cheapest)
{
    const double worth = Worth(hero, levels);
    std::optional<Stat> best;
    // A stat must beat zero to be chosen, so one that brings no gain is passed over. The result is
    // empty when no stat qualifies.
    double bestValue = 0;
    for (const Stat stat : E::Values<Stat>()) {
        if (CommonStatData::CheckMax(stat, levels.GetLevelByType(stat)))
            continue;
        // With a fixed gain of 1 the cost alone decides: prices of 200 and 500 give 0.005 and
        // 0.002, and the first wins.
        const double gain = cheapest ? 1 : Worth(hero, Raised(levels, stat, 1)) - worth;
        if (const double value = gain / NextLevelCost(stat, levels).ToDouble(); value > bestValue) {
            best = stat;
            bestValue = value;
        }
    }
    return best;
}

/// The levels that the gold in hand should buy. It saves up when the best buy is too dear.
Levels PlanSpending(bool cheapest)
{
    const HeroStats hero = LeadingHero();
    Levels levels = PlayerUtil::GetPlayerCommonStatLevel();
    BigInt gold = PlayerUtil::GetPlayerWallet().gold;
    while (const std::optional<Stat> stat = BestBuy(hero, levels, cheapest)) {
        // Taken off before the check, so a purchase that would leave the gold below zero ends the
        // plan without its level.
        gold -= NextLevelCost(*stat, levels);
        if (gold < 0)
            break;
        levels = Raised(levels, *stat, 1);
    }
    return levels;
}

void BuyUpTo(Player& player, const Levels& goal)
{
    for (int slot = 0; slot < std::ssize(E::Values<Stat>()); ++slot) {
        // Settings count the slots from 1 and the list on the screen from 0: common_stat_slot_1
        // belongs to itemList[0].
        const auto stat =
            E::Parse<Stat>(Utility::GetGlobalSetting(fmt::format("common_stat_slot_{}", slot + 1)));
        // Serves twice: to skip a stat that needs nothing, and to tell Hold when to let go. A
        // refused offer also ends it, so the goal need not be reached.
        const auto isDone = [&] {
            const auto offer = CommonGrowth::Utility::LevelUpOffer(stat, 1);
            return !offer.allowed || offer.level >= goal.GetLevelByType(stat);
        };
        if (isDone())
            continue;
        player.Open(UIMainMenu::Menu::Growth);
        // Single levels let the hold stop right at the goal, which a larger multiple could
        // overshoot.
        if (LocalCache::Instance().commonGrowthMultipleValue != 1)
            player.Tap("UICommonGrowthPopup/multipleButtons[0]");
        player.Hold(fmt::format("UICommonGrowthPopup/itemList[{}]/levelUpButton", slot), isDone);
    }
}

/// The stat that the guide asks for, bought when the gold covers the rest or a good step of it.
void RaiseQuestStat(Player& player, Stat stat)
{
    constexpr int goodStep = 5;
    // With 12 levels missing, five must be affordable before it starts, and the hold then goes on
    // towards all 12. With three missing, all three must be.
    const int missing = RemainingForGuideQuest();
    if (!CommonGrowth::Utility::CanLevelUp(stat, std::min(missing, goodStep)))
        return;
    player.FollowGuide();
    BuyUpTo(player, Raised(PlayerUtil::GetPlayerCommonStatLevel(), stat, missing));
}

void SpendGold(Player& player)
{
    // While the guide asks for one particular stat, the gold is saved for it. The quest for
    // accumulated levels counts any stat, so the cheapest will do.
    const Clear quest = Quest::Utility::GetCurrentGuideQuest().clear_type;
    if (!StatOfQuest.contains(quest))
        BuyUpTo(player, PlanSpending(quest == Clear::common_stat_accum));
}

} // namespace

void AddGrowthErrands(Errands& errands)
{
    for (const auto& [quest, stat] : StatOfQuest)
        errands.quests[quest] = [stat](Player& player) { RaiseQuestStat(player, stat); };
    errands.chores.push_back({"spending gold", 30, SpendGold, E::LockType::common_stat});
}
