/*
 * Supplies shared rules for chances, rarities, content locks and times, mostly as plain
 * calculations; the lock test reads the player's guide quest level, and the draws advance the
 * game's random generator.
 */
#include "player/rules/Utility.h"

#include "data/Tables.h"
#include "engine/base/Random.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"

namespace Utility {

float GetPercent(int basisPoints)
{
    return static_cast<float>(basisPoints) * 0.01f;
}

bool CheckProbability(int basisPoints)
{
    return Random::Game().Range(0, BasisPoints + 1) <= basisPoints;
}

E::Rarity GetDropItemRarity(int /*normal*/, int rare, int epic, int legend)
{
    return GetRarityOfDraw(Random::Game().Range(1, BasisPoints + 1), rare, epic, legend);
}

E::Rarity GetRarityOfDraw(int draw, int rare, int epic, int legend)
{
    // Summed in 64 bits, so large weights cannot overflow. With legend 100, epic 400 and rare
    // 2500, draws to 100 are legend, to 500 epic, to 3000 rare, and the rest normal.
    const std::int64_t epicOrBetter = std::int64_t{legend} + epic;
    if (draw <= legend)
        return E::Rarity::legend;
    if (draw <= epicOrBetter)
        return E::Rarity::epic;
    return draw <= epicOrBetter + rare ? E::Rarity::rare : E::Rarity::normal;
}

Color GetRarityColor(E::Rarity rarity)
{
    return ByRarity(rarity, Color::Hex(0x75d35a), Color::Hex(0x4eacfc), Color::Hex(0xdf62fa),
        Color::Hex(0xffd247));
}

int GetContentsOpenLevel(E::LockType lockType)
{
    return DataManager::Require<ContentOpenInformation>(lockType).guide_quest_lv;
}

bool ContentsLockCheck(E::LockType lockType)
{
    return PlayerUtil::GetPlayerInformation().guide_quest_level < GetContentsOpenLevel(lockType);
}

MinutesAndSeconds GetTime(int totalSeconds)
{
    // Minutes do not roll over into hours: 3725 seconds give 62 and 5.
    return {totalSeconds / 60, totalSeconds % 60};
}

DaysHoursAndMinutes GetDateTime(int totalSeconds)
{
    const TimeSpan span = TimeSpan::FromSeconds(totalSeconds);
    return {span.Days(), span.Hours(), span.Minutes()};
}

bool ContainsDateTime(DateTime start, DateTime date, DateTime end)
{
    return start <= date && date <= end;
}

} // namespace Utility
