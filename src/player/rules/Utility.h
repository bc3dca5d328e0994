#pragma once

#include "core/types/E.h"
#include "engine/base/Color.h"
#include "engine/base/DateTime.h"

/// Small rules that every feature shares.
namespace Utility {

/// Certainty, in the unit of the tables' weights.
inline constexpr int BasisPoints = 10000;

float GetPercent(int basisPoints);
/// Whether a draw from 0 to 10000, both included, is at most `basisPoints`.
bool CheckProbability(int basisPoints);
/// Draws a rarity. Normal takes whatever the other weights leave.
E::Rarity GetDropItemRarity(int normal, int rare, int epic, int legend);
/// The rarity that a draw from 1 to 10000 stands for; the lowest draws are the rarest.
E::Rarity GetRarityOfDraw(int draw, int rare, int epic, int legend);
Color GetRarityColor(E::Rarity rarity);

/// The guide quest level from which a content is open.
int GetContentsOpenLevel(E::LockType lockType);
/// True while the content is still locked.
bool ContentsLockCheck(E::LockType lockType);

struct MinutesAndSeconds {
    int minutes = 0;
    int seconds = 0;
};
struct DaysHoursAndMinutes {
    int days = 0;
    int hours = 0;
    int minutes = 0;
};
MinutesAndSeconds GetTime(int totalSeconds);
DaysHoursAndMinutes GetDateTime(int totalSeconds);
/// Both ends are included.
bool ContainsDateTime(DateTime start, DateTime date, DateTime end);

} // namespace Utility
