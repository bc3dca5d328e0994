/*
 * Keeps the state of the advertisement buffs and of the shared bonus buff in the player's tracking
 * record, and reads what their levels mean from one level table. Activating a buff restarts its
 * time and adds a point to the bonus buff's experience, while kills pay for the buff's own levels.
 * SetStat copies the current level's strength into the record, so it has to run after a level
 * changes. Nothing here counts the time down.
 */
#include "player/rules/AdsBuffUtility.h"

#include "data/Tables.h"
#include "player/Counting.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/QuestUtility.h"

namespace AdsBuff::Utility {
namespace {

int TopLevel()
{
    return DataManager::GetLastIndex<AdsBuffInformation>();
}

AdsBuffTrackingInformation& BuffOf(E::AdsBuffType type)
{
    return PlayerUtil::GetPlayerTracking().adsBuffDict.at(type);
}

float ValueOf(const AdsBuffInformation& row, E::AdsBuffType type)
{
    switch (type) {
    case E::AdsBuffType::SkillDamage:
        return row.skill_dmg;
    case E::AdsBuffType::BossDamage:
        return row.boss_atk;
    case E::AdsBuffType::SkillCoolDown:
        return row.skill_cooltime;
    case E::AdsBuffType::StageGold:
        return row.stage_gold;
    }
    return 0;
}

} // namespace

// There is no lower bound: a level below the table's first is passed on as it is.
const AdsBuffInformation& GetLevelInformation(int level)
{
    return DataManager::Require<AdsBuffInformation>(std::min(level, TopLevel()));
}

void SetStat(E::AdsBuffType type)
{
    AdsBuffTrackingInformation& buff = BuffOf(type);
    buff.level = std::min(buff.level, TopLevel());
    buff.value = GetLevelValue(type);
}

bool IsMaxLevel(E::AdsBuffType type)
{
    return BuffOf(type).level >= TopLevel();
}

float GetLevelValue(E::AdsBuffType type)
{
    return ValueOf(GetLevelInformation(BuffOf(type).level), type);
}

void Activate(E::AdsBuffType type)
{
    AdsBuffTrackingInformation& buff = BuffOf(type);
    // The time is set, not added, so activating a running buff does not stack; a setting of 30
    // gives 1800 seconds.
    buff.remainTimeSeconds = ::Utility::GetGlobalSettingInt("ads_buff_time") * 60;
    // Must precede SetStat, which looks up the value by this level.
    buff.level = std::max(buff.level, 1);
    SetStat(type);
    AddToCount(PlayerUtil::GetPlayerTracking().bonusBuffExp, 1);
    Quest::Utility::GuideTracking(E::QuestClearType::ads_buff_active, 1);
}

bool CanLevelUp(E::AdsBuffType type)
{
    const AdsBuffTrackingInformation& buff = BuffOf(type);
    return !IsMaxLevel(type) &&
        buff.monsteKillCount >= GetLevelInformation(buff.level).lv_up_monster_kill;
}

bool LevelUp(E::AdsBuffType type)
{
    if (!CanLevelUp(type))
        return false;
    AdsBuffTrackingInformation& buff = BuffOf(type);
    // The price stands in the row of the level being left, so it is taken before the level rises.
    // Surplus kills carry over: 130 kills at a price of 100 leave 30.
    buff.monsteKillCount -= GetLevelInformation(buff.level).lv_up_monster_kill;
    ++buff.level;
    SetStat(type);
    return true;
}

bool IsBonusMaxLevel()
{
    return PlayerUtil::GetPlayerTracking().bonusBuffLevel >= TopLevel();
}

int GetBonusLevelUpCost()
{
    const int level = std::min(PlayerUtil::GetPlayerTracking().bonusBuffLevel, TopLevel());
    // Unlike a buff's kills, the price stands in the row of the level to be reached: at bonus
    // level 3 it is row 4's. At the top the lookup falls back to the last row.
    return GetLevelInformation(level + 1).bonus_buff_lv_up_value;
}

bool CanLevelUpBonus()
{
    return !IsBonusMaxLevel() &&
        PlayerUtil::GetPlayerTracking().bonusBuffExp >= GetBonusLevelUpCost();
}

bool LevelUpBonus()
{
    if (!CanLevelUpBonus())
        return false;
    PlayerTrackingInformation& tracking = PlayerUtil::GetPlayerTracking();
    // The cost depends on the bonus level, so it is paid before that rises.
    tracking.bonusBuffExp -= GetBonusLevelUpCost();
    ++tracking.bonusBuffLevel;
    return true;
}

} // namespace AdsBuff::Utility
