#include "player/rules/TimeAway.h"

#include "data/Tables.h"
#include "player/Counting.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/FigureUtility.h"

#include <algorithm>

namespace {

constexpr std::int64_t LongestChargeSeconds = 12 * 60 * 60;

void ChargeFigureCoins(int seconds)
{
    PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    const int secondsEach = Figure::Utility::GetCoinSeconds();

    int& coins = PlayerUtil::GetPlayerWallet().figure_coin;
    AddToCount(coins, seconds / secondsEach);
    coins = std::clamp(coins, 0, Figure::Utility::GetCoinMax());
    if (const int begun = seconds % secondsEach; begun > 0)
        player.get_figure_coin_remain_total_seconds = secondsEach - begun;
}

} // namespace

namespace {

enum class ClockState {
    Plausible,   ///< Within LongestSetBackSeconds of the furthest save, or past it.
    NewlyBehind, ///< Far behind, with no save under it yet, or further back than that save.
    Waited,      ///< Far behind, for less than LongestSetBackSeconds since it fell behind.
    RunOn, ///< Far behind, and has run on for LongestSetBackSeconds since: the furthest is wrong.
};

bool IsNone(DateTime time)
{
    return time == DateTime();
}

/// Saves from before the furthest time was kept have only the last one.
DateTime FurthestOf(const TimeAway::Stamps& stamps)
{
    return std::max(stamps.furthest, stamps.last);
}

ClockState Judge(const TimeAway::Stamps& stamps, DateTime now)
{
    constexpr std::int64_t longest = TimeAway::LongestSetBackSeconds * 1000;
    if ((FurthestOf(stamps) - now).TotalMilliseconds() <= longest)
        return ClockState::Plausible;
    if (IsNone(stamps.behindSince) || now < stamps.behindSince)
        return ClockState::NewlyBehind;
    return (now - stamps.behindSince).TotalMilliseconds() < longest ? ClockState::Waited
                                                                    : ClockState::RunOn;
}

} // namespace

TimeSpan TimeAway::SinceLastSave()
{
    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    const DateTime now = Utility::ServerNow();
    const Stamps stamps{player.lastLogoutTime, player.furthestLogoutTime, player.behindSince};
    return std::max(now - CountedFrom(stamps, now), TimeSpan());
}

DateTime TimeAway::CountedFrom(const Stamps& stamps, DateTime now)
{
    switch (Judge(stamps, now)) {
    case ClockState::Plausible:
        return FurthestOf(stamps);
    case ClockState::RunOn:
        return stamps.behindSince;
    default:
        return now;
    }
}

TimeAway::Stamps TimeAway::Stamped(const Stamps& stamps, DateTime now)
{
    switch (Judge(stamps, now)) {
    case ClockState::Plausible:
        return {now, std::max(FurthestOf(stamps), now), DateTime()};
    case ClockState::NewlyBehind:
        return {now, FurthestOf(stamps), now};
    case ClockState::Waited:
        return {now, FurthestOf(stamps), stamps.behindSince};
    case ClockState::RunOn:
        break;
    }
    // The one way back for the furthest time: it was a wrong clock's.
    return {now, now, DateTime()};
}

void TimeAway::Settle(TimeSpan away)
{
    const std::int64_t seconds = away.TotalMilliseconds() / 1000;
    if (seconds <= 0)
        return;
    if (int& left = PlayerUtil::GetPlayerTracking().draco_package_remain_seconds; left > 0)
        AddToCount(left, -seconds);
    ChargeFigureCoins(static_cast<int>(std::min(seconds, LongestChargeSeconds)));
}
