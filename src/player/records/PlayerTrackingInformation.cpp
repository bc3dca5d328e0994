/*
 * Sets up the counters of a new tracking record and counts kills for the advertisement buffs.
 * Kills made while a buff is inactive are not made up for later.
 */
#include "player/records/PlayerTrackingInformation.h"

#include "data/tables/QuestCounting.h"
#include "player/Counting.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"

bool AdsBuffTrackingInformation::IsActive() const
{
    return remainTimeSeconds > 0 || PlayerUtil::GetPlayerInformation().ads_paid;
}

void AdsBuffTrackingInformation::Tracking()
{
    if (IsActive())
        AddToCount(monsteKillCount, 1);
}

PlayerTrackingInformation::PlayerTrackingInformation()
{
    for (const E::AdsBuffType type : E::Values<E::AdsBuffType>())
        adsBuffDict.try_emplace(type);

    for (const E::QuestClearType type : E::Values<E::QuestClearType>()) {
        // The two tests are independent, so a type that passes both gets a separate counter in
        // each dictionary. Guide counters are not created here.
        if (QuestCounting::IsDaily(type))
            dailyQuestDict[type] = 0;
        if (QuestCounting::IsRepeat(type))
            repeatQuestDict[type] = 0;
    }

    // The stage condition reads the account record and needs no counter.
    for (const E::FigureOpenType type : E::Values<E::FigureOpenType>()) {
        if (type != E::FigureOpenType::stage_clear)
            figure_condition_dict[type] = 0;
    }
}
