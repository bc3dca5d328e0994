/*
 * Settles dungeon runs: a win, a sweep of a cleared level, and keys gained by advertisement. Keys,
 * stages and remaining charges are read and changed through the functions of DungeonUtility, while
 * this code decides the order and grants the rewards. WinRun and Sweep both spend keys first and
 * stop if that fails. GetRewards supplies the goods for both.
 */
#include "player/rules/DungeonRun.h"

#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/DungeonUtility.h"
#include "player/rules/FigureUtility.h"
#include "player/rules/Items.h"
#include "player/rules/QuestUtility.h"

namespace {

struct ClearCounters {
    E::QuestClearType clears;
    E::QuestClearType levels;
    E::FigureOpenType figure;
};

ClearCounters CountersOf(E::DungeonType type)
{
    using Counter = E::QuestClearType;
    using Condition = E::FigureOpenType;
    switch (type) {
    case E::DungeonType::Gold:
        return {Counter::dungeon_gold_clear, Counter::dungeon_gold_clear_stage,
            Condition::dungeon_gold_clear};
    case E::DungeonType::Char_Exp:
        return {Counter::dungeon_exp_clear, Counter::dungeon_exp_clear_stage,
            Condition::dungeon_exp_clear};
    // Every type besides Gold and Char_Exp is counted as the artifact dungeon.
    default:
        return {Counter::dungeon_arti_clear, Counter::dungeon_arti_clear_stage,
            Condition::dungeon_arti_clear};
    }
}

E::FigureOpenType AdsConditionOf(E::DungeonType type)
{
    switch (type) {
    case E::DungeonType::Gold:
        return E::FigureOpenType::dungeon_gold_ads;
    case E::DungeonType::Char_Exp:
        return E::FigureOpenType::dungeon_exp_ads;
    default:
        return E::FigureOpenType::dungeon_arti_ads;
    }
}

} // namespace

std::vector<S::ItemStruct> Dungeon::Utility::GetRewards(E::DungeonType type, int level, int clears)
{
    std::vector<S::ItemStruct> rewards;
    // A level without a row gives an empty list. `reward_value` needs an entry for each
    // `reward_type`, or `at` throws.
    if (const DungeonInformation* row = GetDungeonInformation(type, level))
        for (std::size_t i = 0; i < row->reward_type.size(); ++i)
            rewards.push_back(
                ::Utility::GetItemStruct(row->reward_type[i], row->reward_value.at(i) * clears));
    return rewards;
}

void Dungeon::Utility::WinRun(E::DungeonType type, int level)
{
    if (!UsePlayerKey(type, 1))
        return;
    // Replaying a lower level still costs a key and pays, but leaves the stage alone. The rewards
    // below use `level`, so raising the stage first does not change them.
    if (level == GetPlayerDungeonStage(type))
        AddPlayerDungeonStage(type, 1);

    const ClearCounters counters = CountersOf(type);
    Quest::Utility::Tracking(counters.clears, 1);
    Quest::Utility::GuideTracking(counters.clears, 1);
    Quest::Utility::GuideTracking(counters.levels, 1);
    Figure::Utility::Tracking(counters.figure, 1);

    ::Utility::GetDrops(GetRewards(type, level));
}

int Dungeon::Utility::GetSweepLevel(E::DungeonType type)
{
    // The stage is the next level to win: at stage 5 the answer is 4. Stages 1, 0 and -1, the
    // value for an unknown dungeon, all give 0.
    return std::max(GetPlayerDungeonStage(type), 1) - 1;
}

bool Dungeon::Utility::CanSweep(E::DungeonType type)
{
    return GetPlayerKey(type) > 0 && GetDungeonInformation(type, GetSweepLevel(type));
}

std::vector<S::ItemStruct> Dungeon::Utility::Sweep(E::DungeonType type, int keys)
{
    // UsePlayerKey stands last because it spends. It would accept 0 keys, so that case is refused
    // first.
    if (keys <= 0 || !CanSweep(type) || !UsePlayerKey(type, keys))
        return {};
    std::vector<S::ItemStruct> rewards = GetRewards(type, GetSweepLevel(type), keys);
    ::Utility::GetDrops(rewards);
    return rewards;
}

void Dungeon::Utility::ChargeKeyByAd(E::DungeonType type)
{
    const int remain = GetPlayerRemainAdsAmount(type);
    if (remain <= 0)
        return;
    // With three charges left, a player with `ads_paid` gets three keys and has none left; others
    // get one key and keep two.
    const int charges = PlayerUtil::GetPlayerInformation().ads_paid ? remain : 1;
    SetPlayerRemainAdsAmount(type, remain - charges);
    AddPlayerKey(type, charges);
    Figure::Utility::Tracking(AdsConditionOf(type), charges);
}
