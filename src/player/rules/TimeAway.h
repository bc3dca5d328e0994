#pragma once

#include "engine/base/DateTime.h"

/// What goes on while the player is gone, apart from the offline reward.
namespace TimeAway {

/// A clock set back by up to this much is waited for: the days and the time away go on once it has
/// passed the furthest time that a save has stamped, so that setting it back and forward pays
/// nothing twice. A clock further behind is either wrong now or was wrong at that save (a start in
/// 2100, say); the days go on from it as it is, counted from the last save made under it, until
/// it comes back to within this much of that furthest time, which is then waited for again.
inline constexpr std::int64_t LongestSetBackSeconds = 2 * 24 * 60 * 60;

/// Since the time that CountedFrom gives. A clock that has gone backward counts as no time.
TimeSpan SinceLastSave();
/// The time from which the next absence and the next day count, given the last save's time, the
/// furthest that a save has stamped, and the clock.
DateTime CountedFrom(DateTime last, DateTime furthest, DateTime now);
/// Runs down the package offer's countdown and charges figure coins, for twelve hours at most.
void Settle(TimeSpan away);

} // namespace TimeAway
