/*
 * Answers which days of the daily and the newcomer's calendar are reached, claimed or due, and
 * grants the due ones. The player's account holds a day count and a map of claimed days for each
 * calendar, and the calendar argument selects between them. Claim is the only function here that
 * changes anything.
 */
#include "player/rules/Attendance.h"

#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/notices/RedNotiManager.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/Items.h"

namespace Attendance {
namespace {

// The end of the range is exclusive, hence the added 1.
constexpr auto Days = std::views::iota(1, PlayerInformation::AttendanceDays + 1);

std::map<int, bool>& ClaimedDays(Calendar calendar)
{
    PlayerInformation& account = PlayerUtil::GetPlayerInformation();
    return calendar == Calendar::Daily ? account.daily_attendance_reward_dict
                                       : account.new_attendance_reward_dict;
}

template <class Row>
S::ItemStruct RewardIn(int day)
{
    const Row& row = DataManager::Require<Row>(day);
    return Utility::GetItemStruct(row.reward_id, row.reward_amount);
}

} // namespace

int Today(Calendar calendar)
{
    const PlayerInformation& account = PlayerUtil::GetPlayerInformation();
    return calendar == Calendar::Daily ? account.attendance_count : account.new_attendance_count;
}

bool IsClaimed(Calendar calendar, int day)
{
    const std::map<int, bool>& claimed = ClaimedDays(calendar);
    // A day missing from the map counts as unclaimed, and asking does not add it.
    return claimed.contains(day) && claimed.at(day);
}

bool IsDue(Calendar calendar, int day)
{
    return day <= Today(calendar) && !IsClaimed(calendar, day);
}

bool HasDueDay(Calendar calendar)
{
    return std::ranges::any_of(Days, [calendar](int day) { return IsDue(calendar, day); });
}

bool HasUnclaimedDay(Calendar calendar)
{
    // Takes in days not reached yet, so it can be true while nothing is due.
    return !std::ranges::all_of(Days, [calendar](int day) { return IsClaimed(calendar, day); });
}

S::ItemStruct GetReward(Calendar calendar, int day)
{
    return calendar == Calendar::Daily ? RewardIn<DailyAttendanceInformation>(day)
                                       : RewardIn<NewAttendanceInformation>(day);
}

std::vector<S::ItemStruct> Claim(Calendar calendar)
{
    std::vector<S::ItemStruct> rewards;
    for (const int day : Days) {
        if (!IsDue(calendar, day))
            continue;
        rewards.push_back(GetReward(calendar, day));
        // Missed days are made up for: on day 3 with day 1 claimed, days 2 and 3 are granted
        // together. The mark keeps a second call from granting them again.
        ClaimedDays(calendar)[day] = true;
    }
    Utility::GetDrops(rewards);
    RedNotiManager::Instance().CheckDailyAttendance();
    return rewards;
}

} // namespace Attendance
