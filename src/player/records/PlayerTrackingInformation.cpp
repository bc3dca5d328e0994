#include "player/records/PlayerTrackingInformation.h"

#include "player/Counting.h"
#include "player/PlayerUtil.h"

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

    using enum E::QuestClearType;
    for (const E::QuestClearType type : {monster_kill, common_stat_up, char_lv_up, stage_clear,
             reward_box_adv_open, gacha_char, gacha_arti, good_morning, play_min})
        dailyQuestDict[type] = 0;
    for (const E::QuestClearType type : E::Values<E::QuestClearType>()) {
        if (type <= gacha_arti)
            repeatQuestDict[type] = 0;
    }

    // The stage condition reads the account record and needs no counter.
    for (const E::FigureOpenType type : E::Values<E::FigureOpenType>()) {
        if (type != E::FigureOpenType::stage_clear)
            figure_condition_dict[type] = 0;
    }
}
