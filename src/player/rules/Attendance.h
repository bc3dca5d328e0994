#pragma once

#include "core/types/S.h"

#include <vector>

/// The two seven-day calendars. Only the daily reset moves them on; days are numbered from 1.
namespace Attendance {

enum class Calendar { Daily, Newcomer };

/// The newcomer's calendar goes on counting past its last day.
int Today(Calendar calendar);
bool IsClaimed(Calendar calendar, int day);
/// Reached and not claimed.
bool IsDue(Calendar calendar, int day);
bool HasDueDay(Calendar calendar);
bool HasUnclaimedDay(Calendar calendar);

S::ItemStruct GetReward(Calendar calendar, int day);
/// Grants every day that is due, and gives the rewards in the order of their days.
std::vector<S::ItemStruct> Claim(Calendar calendar);

} // namespace Attendance
