/*
 * Answers stat questions from a handful of hand-set levels instead of a player's records. The
 * advertisement levels are looked up as rows of their table; the artifact levels are spread over
 * every artifact of a rarity and then evaluated by the game's own PlayerArtiInformation.
 */
#include "devtools/sandbox/StatInputs.h"

#include "data/Tables.h"
#include "player/records/PlayerArtiInformation.h"

namespace {

constexpr float Percent = 0.01f;

const AdsBuffInformation& AdsRow(int level)
{
    return DataManager::Require<AdsBuffInformation>(level);
}

} // namespace

// Turns the table's percent into a fraction: a skill_dmg of 30 gives 0.3. GetBonusStat leaves the
// percent as it is, so its callers scale it themselves.
float TestAdsBuff::GetStat(T_EAdsBuffType type) const
{
    switch (type) {
    case T_EAdsBuffType::skill:
        return AdsRow(skillLevel).skill_dmg * Percent;
    case T_EAdsBuffType::boss:
        return AdsRow(bossLevel).boss_atk * Percent;
    case T_EAdsBuffType::cooltime:
        return AdsRow(cooltimeLevel).skill_cooltime * Percent;
    case T_EAdsBuffType::gold:
        return AdsRow(goldLevel).stage_gold * Percent;
    case T_EAdsBuffType::bonus:
        break;
    }
    return 0;
}

float TestAdsBuff::GetBonusStat(T_EAdsBuffBonusType type) const
{
    const AdsBuffInformation& row = AdsRow(bonusLevel);
    switch (type) {
    case T_EAdsBuffBonusType::atk:
        return row.bonus_buff_atk;
    case T_EAdsBuffBonusType::def:
        return row.bonus_buff_def;
    case T_EAdsBuffBonusType::hp:
        return row.bonus_buff_hp;
    }
    return 0;
}

int TestArti::GetRarityLevel(E::Rarity rarity) const
{
    switch (rarity) {
    case E::Rarity::normal:
        return normal_level;
    case E::Rarity::rare:
        return rare_level;
    case E::Rarity::epic:
        return epic_level;
    case E::Rarity::legend:
        return legend_level;
    default:
        return 0;
    }
}

float TestArti::GetStat(E::Job job, E::StatType statType) const
{
    PlayerArtiInformation assumed;
    // Level 0 skips the assignment, so such an artifact is not entered in artiDict at all.
    for (const auto& row : DataManager::GetDataEnumerable<ArtiListInformation>())
        if (const int level = GetRarityLevel(row.rarity); level > 0)
            assumed.artiDict[row.index].level = level;
    return assumed.GetStat(job, statType);
}
