/*
 * Keeps the game's UTC clock and drives what hangs on it. Start launches CoClock, which once a
 * second counts down the play timers during a battle, raises `onSecondsAction`, waits, moves the
 * time on by a second and rewrites the countdown labels. RefreshUtcTime may replace the time
 * between ticks, and the labels follow at the next tick because they store end times, not seconds
 * left.
 */
#include "server/time/UTCTimer.h"

#include "core/system/GameState.h"
#include "data/tables/GlobalTables.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "player/Counting.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/records/PlayerWalletInformation.h"
#include "player/rules/FigureUtility.h"
#include "server/ServerEvents.h"

namespace {

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 86400;

void CountDownAdsBuffs()
{
    // The signal is raised while the dictionary is being walked, so its handlers must not add or
    // remove buffs.
    for (auto& [type, buff] : PlayerUtil::GetPlayerTracking().adsBuffDict) {
        if (!buff.IsActive())
            continue;
        AddToCount(buff.remainTimeSeconds, -1);
        if (buff.remainTimeSeconds <= 0)
            ServerEvents::Instance().adsBuffExpired();
    }
}

void ChargeFigureCoin()
{
    PlayerInformation& player = PlayerUtil::GetPlayerInformation();
    int& secondsLeft = player.get_figure_coin_remain_total_seconds;
    if (secondsLeft > 0) {
        --secondsLeft;
        return;
    }
    // The countdown restarts even when the wallet is full, so time spent at the maximum earns no
    // coin later.
    secondsLeft = Figure::Utility::GetCoinSeconds();
    int& coins = PlayerUtil::GetPlayerWallet().figure_coin;
    if (coins < Figure::Utility::GetCoinMax())
        ++coins;
}

} // namespace

void UTCTimer::Start()
{
    StartRoutine(CoClock());
}

void UTCTimer::RefreshUtcTime(DateTime time)
{
    curUtcTime = time;
    isInitUtcTime = true;
}

Routine UTCTimer::CoClock()
{
    // Ticks are due at whole seconds from here, so that waiting in frames does not slow the clock.
    double nextTick = Clock::Current().RealTime();
    for (;;) {
        if (GameState::HasBattle())
            Log::Guard("the clock's tick", [this] { CountPlaySecond(); });
        onSecondsAction();
        nextTick += 1;
        // The wait is measured against the due time, not fixed at one second. If a tick due at
        // 10.0 runs at 10.3, the next wait is 0.7 seconds; after a long stall the ticks follow one
        // another quickly until the clock has caught up.
        co_await WaitForSecondsRealtime(static_cast<float>(nextTick - Clock::Current().RealTime()));
        curUtcTime = curUtcTime.AddSeconds(1);
        if (isInitUtcTime)
            WriteCountdowns();
    }
}

void UTCTimer::CountPlaySecond()
{
    for (int* coolDown : {&postRemainResetTime, &rankingResetTime})
        *coolDown = std::max(*coolDown - 1, 0);
    // The two cooldowns above are the timer's own fields and run regardless, but the buffs and
    // coins live in the player's records and need them loaded.
    if (PlayerUtil::IsLoaded()) {
        CountDownAdsBuffs();
        ChargeFigureCoin();
    }
}

void UTCTimer::WriteCountdowns()
{
    // Labels that were destroyed are dropped first, since the loop below dereferences every entry.
    std::erase_if(textDic, [](const Countdown& countdown) { return !countdown.text; });
    for (const Countdown& countdown : textDic)
        SetDirect(*countdown.text, countdown.end);
}

void UTCTimer::SetTimer(ui::Label* text, DateTime endUtcTime, bool isDot)
{
    if (!text ||
        std::ranges::any_of(textDic, [&](const Countdown& known) { return known.text == text; }))
        return;
    textDic.push_back({text, endUtcTime});
    SetDirect(*text, endUtcTime, isDot);
}

void UTCTimer::SetTimer(ui::Label* text, E::ContentsResetTerm term, bool isDot)
{
    // The end is worked out once, from the time of this call. When the period is over the label
    // stays at zero and does not roll on to the next one.
    SetTimer(text, EndOfTerm(term, curUtcTime), isDot);
}

void UTCTimer::ReleaseTimer(const ui::Label* text)
{
    std::erase_if(textDic, [&](const Countdown& countdown) { return countdown.text == text; });
}

void UTCTimer::SetDirect(ui::Label& text, DateTime endUtcTime, bool isDot) const
{
    const TimeSpan left = std::max(endUtcTime - curUtcTime, TimeSpan());
    text.SetText(GetTimeText(left.TotalMilliseconds() / 1000, isDot));
}

DateTime UTCTimer::EndOfTerm(E::ContentsResetTerm term, DateTime now)
{
    switch (term) {
    case E::ContentsResetTerm::Daily:
        return now.Date().AddDays(1);
    case E::ContentsResetTerm::Week: {
        // DayOfWeek counts from Sunday as 0. Wednesday (3) gives 2 days since Monday and adds 5,
        // Sunday gives 6 and adds 1, and Monday gives 0 and adds 7, so the end is always a later
        // Monday.
        const int daysSinceMonday = (now.DayOfWeek() + 6) % 7;
        return now.Date().AddDays(7 - daysSinceMonday);
    }
    case E::ContentsResetTerm::Month:
        // Going back to the first before adding a month avoids days that the next month lacks: 31
        // January becomes 1 January, then 1 February.
        return DateTime(now.Year(), now.Month(), 1).AddMonths(1);
    case E::ContentsResetTerm::None:
        break;
    }
    return now;
}

std::string UTCTimer::GetTimeText(std::int64_t remainSec, bool dot)
{
    // From a day up, the minutes are dropped: 190,859 seconds read as "2d 5h". Below that, 18,570
    // seconds split into 5 hours, 9 minutes and 30 seconds.
    if (remainSec >= SecondsPerDay)
        return fmt::format(
            "{}d {}h", remainSec / SecondsPerDay, remainSec % SecondsPerDay / SecondsPerHour);
    return fmt::format("{1:02}{0}{2:02}{0}{3:02}", dot ? ':' : ' ', remainSec / SecondsPerHour,
        remainSec % SecondsPerHour / SecondsPerMinute, remainSec % SecondsPerMinute);
}

std::int64_t UTCTimer::GetUnixTimestamp(DateTime dateTime)
{
    return dateTime.UnixMilliseconds() / 1000;
}
