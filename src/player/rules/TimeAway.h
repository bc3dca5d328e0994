#pragma once

#include "engine/base/DateTime.h"

/// What goes on while the player is gone, apart from the offline reward.
namespace TimeAway {

/// A clock set back by up to this much is waited for: the stored time stays, and the days go on
/// once the clock has passed it again, so that setting it back and forward pays nothing twice.
/// A stored time further ahead than this was written by a clock that ran wrong, and the days go
/// on from the clock as it is.
inline constexpr std::int64_t LongestSetBackSeconds = 2 * 24 * 60 * 60;

/// Since the last save. A clock that has gone backward counts as no time.
TimeSpan SinceLastSave();
/// The time from which the next absence and the next day count, given the one stored: that one,
/// unless it lies too far ahead of `now`. Either way, what lay between is no time away.
DateTime CountedFrom(DateTime stored, DateTime now);
/// Runs down the package offer's countdown and charges figure coins, for twelve hours at most.
void Settle(TimeSpan away);

} // namespace TimeAway
