#include "data/Tables.h"
#include "engine/base/Json.h"
#include "engine/base/Parse.h"
#include "player/PlayerUtil.h"
#include "player/rules/AdsBuffUtility.h"
#include "player/rules/HeroStats.h"

namespace {

constexpr float Percent = 0.01f;

const char* PartyPassiveKey(E::Job job)
{
    switch (job) {
    case E::Job::tanker:
        return "tanker_value";
    case E::Job::melee:
    case E::Job::ranged:
        return "attacker_value";
    case E::Job::supporter:
        return "suppoter_value";
    default:
        return nullptr;
    }
}

/// The bonus of the first piece of that type that the hero wears.
float WornValue(const std::string& heroId, E::EquipType type)
{
    for (const EquipInformation& piece : PlayerUtil::GetPlayerEquip().equipementList) {
        if (piece.character_id == heroId && piece.GetEquipType() == type)
            return piece.GetCombarPower();
    }
    return 0;
}

// Each source below adds its terms in turn, since the order decides a float sum's last digit.

void AddEquipment(HeroBonuses& sum, const std::string& heroId)
{
    sum.attack += WornValue(heroId, E::EquipType::glove);
    sum.attack += WornValue(heroId, E::EquipType::boots);
    sum.defence += WornValue(heroId, E::EquipType::helmet);
    sum.health += WornValue(heroId, E::EquipType::armor);
}

void AddDice(HeroBonuses& sum, const CharacterInformation& hero)
{
    using enum E::DiceStatType;
    const auto dice = [&](E::DiceStatType type) {
        return HeroBonuses::DiceStat(hero, type) * Percent;
    };
    sum.attack += dice(atk);
    sum.defence += dice(def);
    sum.health += dice(hp);
    sum.critical_chance += dice(crit_chance);
    sum.critical_damage += dice(crit_dmg);
    sum.enhance_damage += dice(enhanced_dmg);
    sum.skill_damage += dice(skill_dmg);
    sum.boss_damage += dice(boss_dmg);
}

void AddAllSDice(HeroBonuses& sum)
{
    sum.attack += HeroBonuses::AllSDiceOption(E::StatType::atk) * Percent;
    sum.defence += HeroBonuses::AllSDiceOption(E::StatType::def) * Percent;
    sum.health += HeroBonuses::AllSDiceOption(E::StatType::hp) * Percent;
}

void AddAdvertisementBuffs(HeroBonuses& sum)
{
    const PlayerTrackingInformation& tracking = PlayerUtil::GetPlayerTracking();
    const AdsBuffInformation& bonus =
        AdsBuff::Utility::GetLevelInformation(tracking.bonusBuffLevel);
    sum.attack += bonus.bonus_buff_atk * Percent;
    sum.defence += bonus.bonus_buff_def * Percent;
    sum.health += bonus.bonus_buff_hp * Percent;
    sum.skill_damage += tracking.adsBuffDict.at(E::AdsBuffType::SkillDamage).GetValue() * Percent;
    sum.boss_damage += tracking.adsBuffDict.at(E::AdsBuffType::BossDamage).GetValue() * Percent;
}

void AddArtifacts(HeroBonuses& sum, E::Job job)
{
    const auto artifacts = [job](E::StatType type) {
        return PlayerUtil::GetPlayerArti().GetStat(job, type) * Percent;
    };
    sum.attack += artifacts(E::StatType::atk);
    sum.defence += artifacts(E::StatType::def);
    sum.health += artifacts(E::StatType::hp);
    sum.critical_chance += artifacts(E::StatType::crit_chance);
    sum.critical_damage += artifacts(E::StatType::crit_dmg);
}

void AddFigures(HeroBonuses& sum, E::Rarity rarity)
{
    using enum E::FigureEffectType;
    const auto figures = [](E::FigureEffectType type) {
        return PlayerUtil::GetPlayerInformation().GetFigureEffectValue(type) * Percent;
    };
    sum.attack += figures(char_atk);
    sum.defence += figures(char_def);
    sum.health += figures(char_hp);
    sum.critical_chance += figures(char_crit_chance);
    sum.critical_damage += figures(char_crit_dmg);
    sum.skill_damage += figures(skill_dmg);
    sum.boss_damage += figures(boss_dmg);
    if (rarity != E::Rarity::legend)
        return;
    sum.attack += figures(legend_atk);
    sum.defence += figures(legend_def);
    sum.health += figures(legend_hp);
    sum.critical_chance += figures(legend_crit_chance);
    sum.critical_damage += figures(legend_crit_dmg);
}

} // namespace

HeroPassives HeroPassives::Of(const CharacterListInformation& row, int grade, float party)
{
    return {.critical_damage = Value(row, grade, 0),
        .enhance_damage = Value(row, grade, 1),
        .skill_damage = Value(row, grade, 3),
        .party = party};
}

float HeroPassives::Value(const CharacterListInformation& row, int grade, int number)
{
    if (row.rarity == E::Rarity::normal || number < 0 || number >= grade || number > PartyNumber)
        return 0;
    const char* key = number == PartyNumber ? PartyPassiveKey(row.job) : "value";
    if (!key)
        return 0;
    const auto& skill =
        DataManager::Require<CharacterSkillInformation>("passive_" + std::to_string(number + 1));
    const Json parameters = Json::Parse(skill.skill_json);
    const Json& value = parameters.At(key);
    return value.IsString() ? ParseFloat(value.AsString()) : value.AsFloat();
}

HeroBonuses HeroBonuses::Gather(const CharacterListInformation& row,
    const CharacterInformation& hero, const HeroPassives& passives)
{
    const float party = passives.party * Percent;
    HeroBonuses sum{.attack = party,
        .defence = party,
        .health = party,
        .critical_damage = passives.critical_damage,
        .enhance_damage = passives.enhance_damage,
        .skill_damage = passives.skill_damage};
    AddEquipment(sum, row.index);
    AddDice(sum, hero);
    AddAllSDice(sum);
    AddAdvertisementBuffs(sum);
    AddArtifacts(sum, row.job);
    AddFigures(sum, row.rarity);
    return sum;
}

HeroBonuses HeroBonuses::Own(const CharacterInformation& hero)
{
    HeroBonuses sum;
    AddEquipment(sum, hero.id);
    AddDice(sum, hero);
    return sum;
}

float HeroBonuses::DiceStat(const CharacterInformation& hero, E::DiceStatType statType)
{
    float sum = 0;
    for (const DiceOption& option : hero.dice_option_list) {
        if (option.stat_type == statType)
            sum += option.stat_value;
    }
    return sum;
}

float HeroBonuses::AllSDiceOption(E::StatType statType)
{
    float sum = 0;
    for (const auto& [id, hero] : PlayerUtil::GetPlayerCharacter().characterDict) {
        if (!hero.dice_all_s)
            continue;
        const auto& row = DataManager::Require<CharacterListInformation>(id);
        if (row.all_s_dice_open_stat_type == statType)
            sum += row.all_s_dice_open_value;
    }
    return sum;
}
