#pragma once

#include "core/types/E.h"

/// The enumerations that a sheet's type cell can name.
// clang-format off
#define SHEET_ENUMERATIONS(X) \
    X(AtlasType) X(LoginType) X(Attribute) X(ItemType) X(CurrencyType) X(ContentsResetTerm) \
    X(SummonType) X(DiceRarity) X(Language) X(OwnerType) X(Rarity) X(RewardProbabilityType) \
    X(Tag) X(Job) X(ItemGoToPlace) X(EquipType) X(BuffType) X(StatType) X(DiceStatType) \
    X(AdvBoxRewardType) X(BoxType) X(SkillCategory) X(TargetType) X(DungeonType) X(RedNotiType) \
    X(QuestType) X(QuestClearType) X(QuestState) X(AdsBuffType) X(ShopCategory) X(Payment) \
    X(ShopLabelType) X(LockType) X(TutorialNavigationType) X(LogType) X(FortressState) \
    X(FigureOpenType) X(FigureEffectType) X(FigureTabType)
// clang-format on
