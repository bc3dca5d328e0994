#pragma once

#include "engine/base/DateTime.h"

/// What goes on while the player is gone, apart from the offline reward.
namespace TimeAway {

/// A clock behind the furthest time that a save has stamped by up to this much is waited for: the
/// days and the time away go on once it has passed that time again, so that setting it back and
/// forward pays nothing twice. A clock further behind is either wrong now or was wrong at that save
/// (a start in 2100, say). It pays nothing until it has run on for this long from the first save
/// made under it; then that furthest time is taken for a wrong clock's, the time since that save is
/// paid, and the furthest time follows this clock from then on.
inline constexpr std::int64_t LongestSetBackSeconds = 2 * 24 * 60 * 60;

/// The times that saves stamp in PlayerInformation.
struct Stamps {
    DateTime last;     ///< `lastLogoutTime`: the clock at the last save.
    DateTime furthest; ///< `furthestLogoutTime`
    /// `behindSince`: the first save under a clock far behind `furthest`; the default is none.
    DateTime behindSince;

    bool operator==(const Stamps&) const = default;
};

/// Since the time that CountedFrom gives. A clock that has gone backward counts as no time.
TimeSpan SinceLastSave();
/// The time from which the time away and the next day count at `now`. While nothing is due, it is
/// `now` itself or a time ahead of it.
DateTime CountedFrom(const Stamps& stamps, DateTime now);
/// What a save at `now` stamps.
Stamps Stamped(const Stamps& stamps, DateTime now);
/// Runs down the package offer's countdown and charges figure coins, for twelve hours at most.
void Settle(TimeSpan away);

} // namespace TimeAway
