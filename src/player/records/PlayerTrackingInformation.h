#pragma once

#include "core/types/E.h"
#include "player/records/UnknownFields.h"

#include <array>
#include <map>

/// The state of one advertisement buff.
struct AdsBuffTrackingInformation {
    /// While time remains, and always once advertisements are removed.
    bool IsActive() const;
    /// Counts a kill toward the next level, if active.
    void Tracking();
    /// In percent; 0 while inactive.
    float GetValue() const { return IsActive() ? value : 0; }

    int level = 0;
    int remainTimeSeconds = 0;
    int monsteKillCount = 0;
    float value = 0;
    UnknownFields unknownFields;
};

/// The tracking record: advertisement buffs, quest counters and progress toward figures.
struct PlayerTrackingInformation {
    using QuestCounters = std::map<E::QuestClearType, int>;

    PlayerTrackingInformation();

    std::map<E::AdsBuffType, AdsBuffTrackingInformation> adsBuffDict;
    int bonusBuffLevel = 0;
    int bonusBuffExp = 0;
    QuestCounters dailyQuestDict; ///< A negative counter marks a reward taken today.
    std::array<bool, 3> gainDailyCompleteReward{};
    QuestCounters repeatQuestDict;
    QuestCounters guideQuestDict;
    int draco_package_remain_seconds = 24 * 60 * 60;
    std::map<E::FigureOpenType, int> figure_condition_dict;
    UnknownFields unknownFields;
};
