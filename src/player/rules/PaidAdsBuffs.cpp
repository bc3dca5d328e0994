/*
 * Runs the advertisement buffs automatically for players whose account has ads_paid set. One
 * function advances the timers and renews buffs that have run out; the other levels buffs up. Both
 * add to the shared bonusBuffExp, but the bonus level itself rises only in GainBonusPoint, during
 * a renewal.
 */
#include "player/rules/PaidAdsBuffs.h"

#include "data/Tables.h"
#include "player/Counting.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/AdsBuffUtility.h"

namespace {

// IsLoaded is tested first, so the account is not read before the player's records are there.
bool IsPaid()
{
    return PlayerUtil::IsLoaded() && PlayerUtil::GetPlayerInformation().ads_paid;
}

// Adds one point and, once the cost is reached, pays it and raises the bonus level. The cost is
// subtracted rather than the points reset, so a surplus is kept: 6 points at a cost of 5 leave 1.
// At the last level of the table the points are still spent, but the level stays.
void GainBonusPoint(PlayerTrackingInformation& tracking)
{
    const int needed = AdsBuff::Utility::GetBonusLevelUpCost();
    AddToCount(tracking.bonusBuffExp, 1);
    if (tracking.bonusBuffExp < needed)
        return;
    tracking.bonusBuffExp -= needed;
    if (tracking.bonusBuffLevel < DataManager::GetLastIndex<AdsBuffInformation>())
        ++tracking.bonusBuffLevel;
}

} // namespace

void AdsBuff::Utility::AdsBuffBonusAutoLevelUp()
{
    if (!IsPaid())
        return;
    PlayerTrackingInformation& tracking = PlayerUtil::GetPlayerTracking();
    for (const auto type : E::Values<E::AdsBuffType>()) {
        AdsBuffTrackingInformation& buff = tracking.adsBuffDict[type];
        if (buff.remainTimeSeconds > 0) {
            --buff.remainTimeSeconds;
        } else {
            // A buff that reaches 0 is renewed on the following call, not on the one that brought
            // it there. The setting is in minutes, so a value of 30 gives 1800 seconds.
            GainBonusPoint(tracking);
            buff.remainTimeSeconds = ::Utility::GetGlobalSettingInt("ads_buff_time") * 60;
        }
        SetStat(type);
    }
}

// Each buff that levels up adds a point, without testing the cost here; GainBonusPoint counts
// these points at the next renewal.
void AdsBuff::Utility::AdsBuffAutoLevelUp()
{
    if (!IsPaid())
        return;
    PlayerTrackingInformation& tracking = PlayerUtil::GetPlayerTracking();
    for (const auto type : E::Values<E::AdsBuffType>()) {
        if (LevelUp(type))
            AddToCount(tracking.bonusBuffExp, 1);
    }
}
