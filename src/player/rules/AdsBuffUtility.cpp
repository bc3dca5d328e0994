#include "player/rules/AdsBuffUtility.h"

#include "data/Tables.h"
#include "player/PlayerUtil.h"

namespace AdsBuff::Utility {
namespace {

int TopLevel()
{
    return DataManager::GetLastIndex<AdsBuffInformation>();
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

const AdsBuffInformation& GetLevelInformation(int level)
{
    return DataManager::Require<AdsBuffInformation>(std::min(level, TopLevel()));
}

void SetStat(E::AdsBuffType type)
{
    AdsBuffTrackingInformation& buff = PlayerUtil::GetPlayerTracking().adsBuffDict.at(type);
    buff.level = std::min(buff.level, TopLevel());
    buff.value = ValueOf(GetLevelInformation(buff.level), type);
}

bool IsMaxLevel(E::AdsBuffType type)
{
    return PlayerUtil::GetPlayerTracking().adsBuffDict.at(type).level >= TopLevel();
}

} // namespace AdsBuff::Utility
