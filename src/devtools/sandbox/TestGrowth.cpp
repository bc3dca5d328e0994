/*
 * Computes a sandbox hero's stats from hand-set numbers and records in debugClass what the sources
 * gave. BuildStats starts from the hero's table row, applies grade, level and common growth
 * directly to the stats, then gathers passives, equipment, dice, advertisement buffs and artifacts
 * in one HeroBonuses that is applied once at the end. SetGrowth must come first, because the steps
 * read setup and inputs. NoteBuffs stands apart: it runs after the caller has applied the buffs.
 */
#include "devtools/sandbox/TestGrowth.h"

#include "core/util/MathUtility.h"
#include "engine/base/Random.h"
#include "player/rules/EquipUtility.h"

namespace {

constexpr float Percent = 0.01f;

/// Adds a source's share to a bonus, and notes it in the breakdown.
void Add(float& bonus, float& note, float share)
{
    // The bonus accumulates but the note is overwritten, so two sources of one bonus need a note
    // each, and repeated refreshes do not pile the notes up.
    bonus += share;
    note = share;
}

} // namespace

void TestGrowth::SetGrowth(HeroSetup own, const StatInputs& shared)
{
    setup = std::move(own);
    inputs = shared;
    debugClass = {};
}

const CharacterListInformation& TestGrowth::Row() const
{
    return DataManager::Require<CharacterListInformation>(setup.characterIndex);
}

float TestGrowth::PassiveValue(int number) const
{
    return number < 1 ? 0 : HeroPassives::Value(Row(), setup.grade, number);
}

float TestGrowth::GetDiceStat(E::DiceStatType statType) const
{
    float sum = 0;
    // An ability that is listed twice is rolled twice and counts twice; one of another stat is
    // passed over.
    for (const std::string& key : setup.diceIndexList)
        if (const auto& row = DataManager::Require<DiceAddStatInformation>(key);
            row.stat == statType)
            sum += Random::Game().Range(row.min_stat, row.max_stat);
    return sum;
}

float TestGrowth::WornValue(E::EquipType type) const
{
    // The first piece of a type wins: with two gloves in the list the second adds nothing. A type
    // that is not worn gives 0.
    for (const auto& [key, level] : setup.equipIndexList)
        if (const auto& row = DataManager::Require<EquipListInformation>(key); row.type == type)
            return Equip::Utility::GetEquipStatValue(level, type, row.rarity);
    return 0;
}

HeroStats TestGrowth::BuildStats()
{
    HeroStats stats(Row());
    S::StatInfo& stat = stats.stat;
    // Clamped before any growth, so the limit binds the table's values only and the grown stats
    // may exceed it.
    for (BigInt* amount : {&stat.attack, &stat.hp, &stat.defence})
        *amount = SaturatedAmount(*amount);

    // Each note is the difference across one step, which needs a copy from just before it. If
    // attack goes from 100 to 150 with the stars and to 180 with the levels, grade_atk is 50 and
    // level_atk is 30.
    const S::StatInfo plain = stat;
    stats.AddStars(Row().rarity, setup.grade);
    debugClass.grade_atk = stat.attack - plain.attack;
    debugClass.grade_hp = stat.hp - plain.hp;
    debugClass.grade_def = stat.defence - plain.defence;

    const S::StatInfo starred = stat;
    stats.AddLevels(Row(), setup.level);
    debugClass.level_atk = (stat.attack - starred.attack).ToFloat();
    debugClass.level_hp = (stat.hp - starred.hp).ToFloat();
    debugClass.level_def = (stat.defence - starred.defence).ToFloat();

    AddCommonGrowth(stats);

    // The five sources add up before they touch the stats, so their shares do not compound with
    // each other: 0.2 from gloves and 0.1 from artifacts reach ApplyBonuses as 0.3 of attack.
    HeroBonuses sum;
    AddPassives(sum);
    AddEquipment(sum);
    AddDice(sum);
    AddAdvertisementBuffs(sum);
    AddArtifacts(sum);
    stats.ApplyBonuses(sum);
    return stats;
}

void TestGrowth::AddCommonGrowth(HeroStats& stats)
{
    using enum E::StatType;
    const TestCommonGrowth& levels = inputs.commonGrowth;
    stats.AddCommonGrowth(levels);

    // These notes are read from CommonStatData by level, not taken as differences like those of
    // the grade and the level.
    const auto whole = [&](E::StatType type) {
        return CommonStatData::GetStatBigInt(type, levels.GetLevelByType(type)).ToFloat();
    };
    const auto rate = [&](E::StatType type) {
        return CommonStatData::GetStat(type, levels.GetLevelByType(type));
    };
    debugClass.common_atk = whole(atk);
    debugClass.common_hp = whole(hp);
    debugClass.common_def = whole(def);
    debugClass.common_critChance = rate(crit_chance);
    debugClass.common_critDmg = rate(crit_dmg);
    debugClass.common_atkSpeed = rate(atk_speed);
    debugClass.common_atkRange = rate(atk_range);
}

void TestGrowth::AddPassives(HeroBonuses& sum)
{
    // PassiveValue gives 0 for any number below 1, so this adds nothing and its note stays 0.
    Add(sum.critical_damage, debugClass.passive_crit_damage, PassiveValue(0));
    Add(sum.enhance_damage, debugClass.passive_enhance_damage, PassiveValue(1));
    Add(sum.skill_damage, debugClass.passive_skill_damage, PassiveValue(3));
}

void TestGrowth::AddEquipment(HeroBonuses& sum)
{
    Add(sum.attack, debugClass.equip_glove_atk, WornValue(E::EquipType::glove));
    Add(sum.attack, debugClass.equip_boots_atk, WornValue(E::EquipType::boots));
    Add(sum.defence, debugClass.equip_helmet_def, WornValue(E::EquipType::helmet));
    Add(sum.health, debugClass.equip_armor_hp, WornValue(E::EquipType::armor));
}

void TestGrowth::AddDice(HeroBonuses& sum)
{
    using enum E::DiceStatType;
    const auto roll = [this](float& bonus, float& note, E::DiceStatType type) {
        bonus += GetDiceStat(type) * Percent;
        note = GetDiceStat(type) * Percent;
    };
    roll(sum.attack, debugClass.dice_atk, atk);
    roll(sum.defence, debugClass.dice_def, def);
    roll(sum.health, debugClass.dice_hp, hp);
    roll(sum.critical_chance, debugClass.dice_crit_chance, crit_chance);
    roll(sum.critical_damage, debugClass.dice_crit_dmg, crit_dmg);
    roll(sum.enhance_damage, debugClass.dice_enhance_damage, enhanced_dmg);
    roll(sum.skill_damage, debugClass.dice_skill_damage, skill_dmg);
    roll(sum.boss_damage, debugClass.dice_boss_damage, boss_dmg);
}

void TestGrowth::AddAdvertisementBuffs(HeroBonuses& sum)
{
    using enum T_EAdsBuffType;
    using enum T_EAdsBuffBonusType;
    const TestAdsBuff& buffs = inputs.adsBuff;
    Add(sum.attack, debugClass.ads_atk, buffs.GetBonusStat(atk) * Percent);
    Add(sum.defence, debugClass.ads_def, buffs.GetBonusStat(def) * Percent);
    Add(sum.health, debugClass.ads_hp, buffs.GetBonusStat(hp) * Percent);
    // These two are fractions already, so they weigh a hundredth of what they do in the game.
    Add(sum.skill_damage, debugClass.ads_skill_damage, buffs.GetStat(skill) * Percent);
    Add(sum.boss_damage, debugClass.ads_boss_damage, buffs.GetStat(boss) * Percent);
}

void TestGrowth::AddArtifacts(HeroBonuses& sum)
{
    using enum E::StatType;
    const auto share = [this](E::StatType type) {
        return inputs.arti.GetStat(Row().job, type) * Percent;
    };
    Add(sum.attack, debugClass.arti_atk, share(atk));
    Add(sum.defence, debugClass.arti_def, share(def));
    Add(sum.health, debugClass.arti_hp, share(hp));
    Add(sum.critical_chance, debugClass.arti_crit_chance, share(crit_chance));
    Add(sum.critical_damage, debugClass.arti_crit_damage, share(crit_dmg));
}

void TestGrowth::NoteBuffs(
    const HeroBuffs& buffs, const S::StatInfo& buffed, float buffedAttackSpeed)
{
    using MathUtility::Multiply;
    // Buffs are in percent of the values passed in: an attack speed of 2 with a buff of 50 notes 2
    // * 50 * 0.01 = 1.
    debugClass.buff_atk_speed = buffedAttackSpeed * buffs.attack_speed * Percent;
    debugClass.buff_atk = Multiply(buffed.attack, buffs.attack * Percent).ToFloat();
    debugClass.buff_crit_chance = buffed.critical_chance * buffs.critical_chance * Percent;
    debugClass.buff_defence = Multiply(buffed.defence, buffs.defence * Percent).ToFloat();
}
