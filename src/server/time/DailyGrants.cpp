/*
 * Applies the start of a new day to the player's records in memory. Apply fetches the information,
 * wallet and tracking records and hands them to one helper for each area, then sets the few
 * remaining fields itself. It neither checks whether a day has passed nor saves, so each call
 * counts as one more day: a second call would advance the attendance and add coins again.
 */
#include "server/time/DailyGrants.h"

#include "data/DataManager.h"
#include "data/tables/ShopTables.h"
#include "player/Counting.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"

namespace DailyGrants {
namespace {

constexpr int Monday = 1;
constexpr int FigurePackageDailyCoins = 50;
constexpr int FigurePackageCoinLimit = 100;

void RefillDungeons(PlayerInformation& player, PlayerWalletInformation& wallet)
{
    // Keys are only topped up: a player who holds more than the daily number keeps them. The ad
    // counts below are set outright, so unused ones do not pile up.
    for (int* keys : {&wallet.dungeon_gold_key, &wallet.dungeon_exp_key, &wallet.dungeon_arti_key})
        *keys = std::max(*keys, PlayerWalletInformation::DailyDungeonKeys);
    player.gold_dungeon_remain_ads_amount = PlayerInformation::DailyDungeonAds;
    player.char_exp_dungeon_remain_ads_amount = PlayerInformation::DailyDungeonAds;
    player.arti_dungeon_remain_ads_amount = PlayerInformation::DailyDungeonAds;
}

void RestartQuests(PlayerTrackingInformation& tracking)
{
    for (auto* counters : {&tracking.dailyQuestDict, &tracking.repeatQuestDict})
        for (auto& [type, count] : *counters)
            count = 0;
    // Counters of quests that a newer version added restart with the day too, or that version
    // would find yesterday's count, or a reward taken yesterday, on a day already reset.
    for (const char* counters : {"dailyQuestDict", "repeatQuestDict"})
        if (tracking.unknownFields.FindEntriesOf(counters))
            for (auto& [key, count] : tracking.unknownFields.EntriesOf(counters))
                if (count.IsInteger())
                    count = 0;
    tracking.gainDailyCompleteReward = {};
}

void AdvanceAttendance(PlayerInformation& player)
{
    // The attendance day moves on only if its reward was taken: day 3 becomes 4 when claimed and
    // stays 3 when not. This must come before the wrap below, which starts again at day 1 with a
    // fresh set once the last day is passed.
    const auto today = player.daily_attendance_reward_dict.find(player.attendance_count);
    if (today != player.daily_attendance_reward_dict.end() && today->second)
        AddToCount(player.attendance_count, 1);
    if (player.attendance_count > PlayerInformation::AttendanceDays) {
        player.attendance_count = 1;
        player.daily_attendance_reward_dict = PlayerInformation::UnclaimedWeek();
    }
    // This second counter goes up whether or not a reward was taken, and does not wrap here.
    AddToCount(player.new_attendance_count, 1);
}

void RefillShop(PlayerInformation& player, DateTime today)
{
    for (const ShopInformation& product : DataManager::GetDataEnumerable<ShopInformation>()) {
        if (product.reset_type == E::ContentsResetTerm::Daily ||
            (product.reset_type == E::ContentsResetTerm::Week && today.DayOfWeek() == Monday))
            player.shop_limit_dict[product.index] = product.limit;
    }
}

} // namespace

void Apply(DateTime today)
{
    PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    PlayerWalletInformation& wallet = PlayerUtil::GetPlayerWallet();
    RefillDungeons(player, wallet);
    RestartQuests(PlayerUtil::GetPlayerTracking());
    AdvanceAttendance(player);
    RefillShop(player, today);
    player.playable_stage_last_day = player.playable_stage;
    player.gain_today_stage_ranking_reward = false;
    if (player.paid_figure_ads) {
        // The coins are added first and then limited: 30 becomes 80, while 70 would become 120 and
        // is cut to 100.
        AddToCount(wallet.figure_coin, FigurePackageDailyCoins);
        wallet.figure_coin = std::clamp(wallet.figure_coin, 0, FigurePackageCoinLimit);
    }
}

} // namespace DailyGrants
