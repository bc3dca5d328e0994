#include "player/rules/TimeAway.h"

#include "data/Tables.h"
#include "player/Counting.h"
#include "player/PlayerEvents.h"
#include "player/PlayerUtil.h"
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

TimeSpan TimeAway::SinceLastSave()
{
    const PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    const DateTime now = Utility::ServerNow();
    return std::max(
        now - CountedFrom(player.lastLogoutTime, player.furthestLogoutTime, now), TimeSpan());
}

DateTime TimeAway::CountedFrom(DateTime last, DateTime furthest, DateTime now)
{
    const auto isFarAhead = [now](DateTime stamp) {
        return (stamp - now).TotalMilliseconds() > LongestSetBackSeconds * 1000;
    };
    // Saves from before the furthest time was kept have only the last one.
    furthest = std::max(furthest, last);
    if (!isFarAhead(furthest))
        return furthest;
    return isFarAhead(last) ? now : last;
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
