/*
 * Counts what waits for the player in each content and hands the number to `RedNotify::SetMark`,
 * which drops it while that content is locked. The checks here read the records afresh and write
 * zeros too, so a repeated check also switches dots off. The records must be loaded first, because
 * the getters throw otherwise. The quest checks do more than count: they announce reached quests
 * as well.
 */
#include "player/notices/RedNotiManager.h"

#include "data/Tables.h"
#include "engine/scene/World.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotify.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerSummonInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/AdsBuffUtility.h"
#include "player/rules/QuestUtility.h"
#include "player/rules/SummonUtility.h"
#include "player/rules/Utility.h"

namespace {

using Mark = E::RedNotiType;
using RedNotify::SetMark;

// Writes all three marks each time: 12 tickets light the first two, and dropping to 9 puts the
// second out.
void MarkTickets(int tickets, Mark one, Mark ten, Mark thirty)
{
    SetMark(one, tickets >= 1);
    SetMark(ten, tickets >= 10);
    SetMark(thirty, tickets >= 30);
}

// A quest counts in one field at most: `reached` while its reward waits, `claimed` once that is
// taken. Any other state counts in neither.
struct QuestTally {
    int reached = 0;
    int claimed = 0;
};

/// Also announces each reached quest again, for a banner that was not there to hear it.
template <class Row>
QuestTally TallyQuests(E::QuestType type)
{
    QuestTally tally;
    for (const Row& quest : DataManager::GetDataEnumerable<Row>()) {
        const auto state =
            Quest::Utility::CheckQuestState(type, quest.clear_type, quest.clear_value);
        if (state == E::QuestState::Reward) {
            Quest::Utility::ClearCheck(type, quest.clear_type);
            ++tally.reached;
        } else if (state == E::QuestState::Clear) {
            ++tally.claimed;
        }
    }
    return tally;
}

} // namespace

RedNotiManager& RedNotiManager::Instance()
{
    return World::Shared<RedNotiManager>();
}

void RedNotiManager::Initialize()
{
    CheckCommonGrowth();
    CheckHero();
    CheckLevelUpArti();
    CheckArtiSummon();
    CheckHeroSummon();
    CheckEquipementSummon();
    CheckInventory();
    CheckDungeon();
    CheckDailyQuest();
    CheckAdsBuff();
    CheckPost();
    CheckDailyAttendance();
    CheckEquipWearOrLevelUp();
    CheckHeroOrganization();
    CheckFreeProduct();
    CheckStageRankingReward();
    CheckNewPickup();
    CheckFigure();
}

void RedNotiManager::Reset()
{
    *this = {};
    // Comes after the id sets are emptied, so a listener that asks about a card during these
    // signals finds nothing of the earlier player.
    RedNotify::ClearAll();
}

// Uses the ticket price of the current summon level: 25 tickets at 10 each make 2 summons, so the
// first mark holds 2 and the second 1. With 19 tickets they hold 1 and 0.
void RedNotiManager::CheckArtiSummon()
{
    const auto* level =
        DataManager::GetData<GachaArtiInformation>(PlayerUtil::GetPlayerSummon().arti_summon_level);
    // A level without a row, or a price of 0, counts as no summons and avoids a division by zero.
    const int summons = level && level->need_ticket > 0
        ? PlayerUtil::GetPlayerWallet().gacha_arti_ticket / level->need_ticket
        : 0;
    SetMark(Mark::ArtiSummonOne, summons);
    SetMark(Mark::ArtiSummonMultiple, summons > 1);
}

void RedNotiManager::CheckHeroSummon()
{
    MarkTickets(PlayerUtil::GetPlayerWallet().gacha_char_ticket, Mark::HeroSummon1,
        Mark::HeroSummon10, Mark::HeroSummon30);
}

void RedNotiManager::CheckEquipementSummon()
{
    const PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    MarkTickets(wallet.gacha_equip_normal_ticket, Mark::EquipmenetSummonNormal1,
        Mark::EquipmenetSummonNormal10, Mark::EquipmenetSummonNormal30);
    MarkTickets(wallet.gacha_equip_rare_ticket, Mark::EquipmenetSummonRare1,
        Mark::EquipmenetSummonRare10, Mark::EquipmenetSummonRare30);
}

void RedNotiManager::CheckNewPickup()
{
    // A banner is new until its index has an entry here, whatever value the entry holds.
    const auto& seen = PlayerUtil::GetPlayerSummon().pick_up_summon_exp_dict;
    const auto unseen = std::ranges::count_if(Summon::Utility::GetCurrentPickups(),
        [&](const PickupGachaListInformation* banner) { return !seen.contains(banner->index); });
    SetMark(Mark::NewPickup, static_cast<int>(unseen));
}

void RedNotiManager::CheckInventory()
{
    const PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    // A box entry may stay behind with a count of 0, so the counts are tested and not the size of
    // the dictionary.
    SetMark(Mark::Inventory_Spoil,
        std::ranges::any_of(wallet.boxDict, [](const auto& box) { return box.second > 0; }));

    // Takes the largest single pile, since piles are not added together: with a threshold of 100,
    // piles of 60 and 70 light nothing.
    int mostPieces = std::max(wallet.char_piece_epic_empty, wallet.char_piece_legend_empty);
    for (const auto& [id, count] : wallet.characterPieceDict)
        mostPieces = std::max(mostPieces, count);
    SetMark(Mark::Inventory_Hero_Piece, mostPieces >= Utility::GetGlobalSettingInt("piece_comp"));
}

void RedNotiManager::CheckDungeon()
{
    // The marks hold the number of keys itself, not just 1 or 0.
    const PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    SetMark(Mark::GoldDungeon, wallet.dungeon_gold_key);
    SetMark(Mark::CharExpDungeon, wallet.dungeon_exp_key);
    SetMark(Mark::ArtiDungeon, wallet.dungeon_arti_key);
}

// Adds the quests with a waiting reward and the completion steps that can be claimed. With 2
// reached, 3 claimed and untaken steps at 5 and 10, the first step adds one and the mark holds 3.
void RedNotiManager::CheckDailyQuest()
{
    const QuestTally quests = TallyQuests<QuestDailyInformation>(E::QuestType::Daily);
    const std::vector<int> steps = Utility::GetGlobalSettingInts("quest_reward_step");
    const auto& taken = PlayerUtil::GetPlayerTracking().gainDailyCompleteReward;
    int count = quests.reached;
    // Stops at the shorter list, because the steps come from the settings and the flags from the
    // player's record. Claimed quests still count towards a step.
    for (std::size_t step = 0; step < std::min(steps.size(), taken.size()); ++step)
        count += quests.reached + quests.claimed >= steps[step] && !taken[step];
    SetMark(Mark::DailyQuest, count);
}

// Repeat quests have no completion steps here, so the claimed part of the tally is ignored.
void RedNotiManager::CheckRepeatQuest()
{
    SetMark(Mark::RepeatQuest, TallyQuests<QuestRepeatInformation>(E::QuestType::Repeat).reached);
}

// An inactive buff counts in addition to any level-up it offers, so one buff can be counted twice.
void RedNotiManager::CheckAdsBuff()
{
    const PlayerTrackingInformation& tracking = PlayerUtil::GetPlayerTracking();
    int count = AdsBuff::Utility::CanLevelUpBonus();
    bool allAtTop = AdsBuff::Utility::IsBonusMaxLevel();
    for (const auto& [type, buff] : tracking.adsBuffDict) {
        count += AdsBuff::Utility::CanLevelUp(type);
        count += !buff.IsActive();
        allAtTop = allAtTop && AdsBuff::Utility::IsMaxLevel(type);
    }
    // Paid ad removal, or the bonus and all buffs at their top level, forces 0, even when some
    // buffs are inactive.
    SetMark(Mark::AdsBuff, PlayerUtil::GetPlayerInformation().ads_paid || allAtTop ? 0 : count);
}

void RedNotiManager::CheckPost()
{
    const auto& mailCount = PlayerEvents::Instance().mailCount;
    // Tested before the call, since calling an empty `std::function` throws.
    SetMark(Mark::Post, mailCount ? mailCount() : 0);
}

void RedNotiManager::CheckDailyAttendance()
{
    const PlayerInformation& account = PlayerUtil::GetPlayerInformation();
    // Capped, so a count beyond the calendar's end adds no days. With a count of 3 and only day 1
    // taken, days 2 and 3 make 2.
    const int today = std::min(account.attendance_count, PlayerInformation::AttendanceDays);
    int unclaimed = 0;
    for (const auto& [day, taken] : account.daily_attendance_reward_dict)
        unclaimed += 1 <= day && day <= today && !taken;
    SetMark(Mark::DailyAttendance, unclaimed);
}

void RedNotiManager::CheckFreeProduct()
{
    // An offer without a counter has never been taken.
    const auto& purchasesLeft = PlayerUtil::GetPlayerInformation().shop_limit_dict;
    // The mark shows the purchases left, so it goes out when the counter reaches 0.
    SetMark(Mark::Currency_Free, purchasesLeft.ValueOr("free_currency", 1));
    SetMark(Mark::Daily_Week_Free, purchasesLeft.ValueOr("free_daily_week", 1));
}

void RedNotiManager::CheckStageRankingReward()
{
    SetMark(Mark::StageRankingReward,
        !PlayerUtil::GetPlayerInformation().gain_today_stage_ranking_reward);
}
