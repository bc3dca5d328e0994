/*
 * Builds a hero's stats from its table row by adding stars, levels, common growth and bonuses in
 * turn. A share is taken of the value held at that moment, so the order of the steps is part of
 * the result. InParty works out the passives and passes them to Of, while Own takes a shorter path
 * without what the heroes share. The stats are a snapshot: later changes to the player's records
 * need a new build.
 */
#include "player/rules/HeroStats.h"

#include "core/util/MathUtility.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerCommonStatLevelInformation.h"
#include "player/records/PlayerInformation.h"

namespace {

BigInt WholePart(float value)
{
    return BigInt::FromDouble(static_cast<double>(value));
}

void Raise(BigInt& value, float fraction)
{
    // Raising 500 by 0.2 gives 600. The next raise then starts from 600.
    value += MathUtility::Multiply(value, fraction);
}

float PassiveSum(const std::vector<std::string>& party)
{
    float sum = 0;
    for (const std::string& id : party) {
        // Ids without an owned hero are skipped, and a hero below grade 5 adds 0. The sum stays in
        // percent until Gather converts it.
        if (const auto* hero = PlayerUtil::GetPlayerCharacter().GetCharacterInformation(id)) {
            sum += HeroPassives::Value(DataManager::Require<CharacterListInformation>(id),
                hero->grade, HeroPassives::PartyNumber);
        }
    }
    return sum;
}

} // namespace

HeroStats HeroStats::Of(const std::string& heroId, const HeroPassives& passives)
{
    const auto& row = DataManager::Require<CharacterListInformation>(heroId);
    // The hero must be owned, because this lookup has no fallback like the one in Own.
    const CharacterInformation& hero = PlayerUtil::GetPlayerCharacter().characterDict.at(heroId);
    HeroStats stats(row);
    stats.AddStars(row.rarity, hero.grade);
    stats.AddLevels(row, hero.level);
    stats.AddCommonGrowth(PlayerUtil::GetPlayerCommonStatLevel());
    stats.ApplyBonuses(HeroBonuses::Gather(row, hero, passives));
    return stats;
}

HeroStats HeroStats::Of(const std::string& heroId)
{
    return InParty(heroId, PlayerUtil::GetPlayerInformation().GetCurrentPreset());
}

HeroStats HeroStats::InParty(const std::string& heroId, const std::vector<std::string>& party)
{
    const auto& row = DataManager::Require<CharacterListInformation>(heroId);
    const int grade = PlayerUtil::GetPlayerCharacter().characterDict.at(heroId).grade;
    // The hero's own passives follow from its grade, but the party's share comes from the list
    // given, whether or not the hero is in it.
    return Of(heroId, HeroPassives::Of(row, grade, PassiveSum(party)));
}

HeroStats HeroStats::Own(const std::string& heroId)
{
    const auto& row = DataManager::Require<CharacterListInformation>(heroId);
    HeroStats stats(row);
    // Without an owned hero the steps are skipped, which leaves the values set by the constructor.
    if (const auto* hero = PlayerUtil::GetPlayerCharacter().GetCharacterInformation(heroId)) {
        stats.AddStars(row.rarity, hero->grade);
        stats.AddLevels(row, hero->level);
        stats.ApplyBonuses(HeroBonuses::Own(*hero));
    }
    return stats;
}

HeroStats::HeroStats(const CharacterListInformation& row)
    : stat{.ownerType = E::OwnerType::Character,
          .hp = row.hp,
          .max_hp = row.hp,
          .attack = row.atk,
          .defence = row.def,
          .critical_chance = row.crit_chance,
          .critical_damage = row.crit_dmg_per},
      attack_speed(row.atk_speed), attack_range(row.range)
{
}

void HeroStats::AddStars(E::Rarity rarity, int grade)
{
    // The share grows with the grade and is applied once, not star by star: 0.1 at grade 3 takes
    // 1000 to 1300, not 1331.
    const float share =
        Utility::GetGlobalSettingFloat("char_star_up_delta_" + E::ToString(rarity)) *
        static_cast<float>(grade);
    Raise(stat.hp, share);
    Raise(stat.attack, share);
    Raise(stat.defence, share);
    stat.max_hp = stat.hp;
}

void HeroStats::AddLevels(const CharacterListInformation& row, int level)
{
    // Level 1 is the table's base, so it gains nothing. Level 11 with an hp_delta of 20 adds 200.
    // The gain is taken from the row, so stars do not multiply it.
    const float gained = static_cast<float>(level) - 1;
    stat.hp += WholePart(row.hp_delta * gained);
    stat.attack += WholePart(row.atk_delta * gained);
    stat.defence += WholePart(row.def_delta * gained);
    stat.max_hp = stat.hp;
}

void HeroStats::AddCommonGrowth(const PlayerCommonStatLevelInformation& levels)
{
    using CommonStatData::GetStat;
    using CommonStatData::GetStatBigInt;
    // These are flat amounts. They go in before ApplyBonuses, so the bonuses raise them along with
    // the rest.
    stat.attack += GetStatBigInt(E::StatType::atk, levels.atk_level);
    stat.hp += GetStatBigInt(E::StatType::hp, levels.hp_level);
    stat.defence += GetStatBigInt(E::StatType::def, levels.def_level);
    stat.critical_chance += GetStat(E::StatType::crit_chance, levels.crit_chance_level);
    stat.critical_damage += GetStat(E::StatType::crit_dmg, levels.crit_dmg_level);
    attack_speed += GetStat(E::StatType::atk_speed, levels.atk_speed_level);
    attack_range += GetStat(E::StatType::atk_range, levels.atk_range_level);
    stat.max_hp = stat.hp;
}

void HeroStats::ApplyBonuses(const HeroBonuses& bonuses)
{
    // Fractions of what the earlier steps have built: an attack of 1000 with a bonus of 0.3
    // becomes 1300.
    Raise(stat.attack, bonuses.attack);
    Raise(stat.defence, bonuses.defence);
    Raise(stat.hp, bonuses.health);
    stat.max_hp = stat.hp;

    // The rates held so far count twice; the tables are balanced on that.
    const auto addRate = [](float& rate, float bonus) { rate += bonus + rate; };
    // A rate of 0.1 with a bonus of 0.05 becomes 0.25. Running this step twice on the same stats
    // would double the rates again.
    addRate(stat.critical_chance, bonuses.critical_chance);
    addRate(stat.critical_damage, bonuses.critical_damage);
    addRate(stat.enhance_additive_damage, bonuses.enhance_damage);
    addRate(stat.skill_additive_damage, bonuses.skill_damage);
    addRate(stat.boss_additive_damage, bonuses.boss_damage);
}

BigInt HeroStats::CombatPower() const
{
    // Attack 100, defence 50 and health 1000 give 200 + 25 + 200 = 425, and an attack speed of 1.5
    // adds 30. The float terms are converted one by one before they join the sum.
    return stat.attack * 2 + MathUtility::Multiply(stat.defence, 0.5f) +
        MathUtility::Multiply(stat.hp, 0.2f) + WholePart(stat.critical_chance * 5) +
        WholePart(stat.critical_damage) + WholePart(attack_speed * 20);
}

void HeroStats::ApplyBuffs(const HeroBuffs& buffs)
{
    // Buffs multiply what is there: 20 percent takes a speed of 1.5 to 1.8, and a negative value
    // lowers it. Health is not touched, so max_hp needs no update.
    attack_speed += attack_speed * (buffs.attack_speed * 0.01f);
    Raise(stat.attack, buffs.attack * 0.01f);
    stat.critical_chance += stat.critical_chance * buffs.critical_chance * 0.01f;
    stat.critical_damage += stat.critical_damage * buffs.critical_damage * 0.01f;
    Raise(stat.defence, buffs.defence * 0.01f);
}
