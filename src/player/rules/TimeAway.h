#pragma once

#include "engine/base/DateTime.h"

/// What goes on while the player is gone, apart from the offline reward.
namespace TimeAway {

/// Since the last save. A clock that has gone backward counts as no time.
TimeSpan SinceLastSave();
/// Runs down the package offer's countdown and charges figure coins, for twelve hours at most.
void Settle(TimeSpan away);

} // namespace TimeAway
