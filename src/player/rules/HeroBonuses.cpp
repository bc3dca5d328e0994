/*
 * Adds up what raises a hero's stats by a share, and reads the values of the grade passives.
 * Gather starts from passives that the caller has already worked out, then hands one running sum
 * through the equipment, dice, advertisement, artifact and figure steps; Own runs only the first
 * two of those on an empty sum. The sources keep percentages while the sum holds fractions, so
 * most terms are converted on their way in. Nothing is cached: a call reads the player's records
 * and the tables afresh.
 */
#include "data/Tables.h"
#include "engine/base/Json.h"
#include "engine/base/Parse.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/AdsBuffUtility.h"
#include "player/rules/HeroStats.h"

#include <initializer_list>
#include <utility>

namespace {

// Turns a percentage into a fraction, so that 15 becomes 0.15. Equipment and the hero's own
// passives skip it and go into the sum as they are.
constexpr float Percent = 0.01f;

// The result is a key into the passive's JSON, so it has to match the table's spelling. Null means
// that the job has no party passive, which Value answers with 0.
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
    // Ownership of a piece is told by the hero's id on the piece itself, so the whole equipment
    // list is searched. An empty slot gives 0 and leaves the sum unchanged.
    for (const EquipInformation& piece : PlayerUtil::GetPlayerEquip().equipementList) {
        if (piece.character_id == heroId && piece.GetEquipType() == type)
            return piece.GetCombarPower();
    }
    return 0;
}

// Each source below adds its terms in turn, since the order decides a float sum's last digit.

/// One term of a source: the stat it raises and the source's own name for that stat.
template <class Key>
using Term = std::pair<float HeroBonuses::*, Key>;

/// Adds `value(key)`, a percentage, to each stat that the source names, in the order given.
template <class Key, class Value>
void AddTerms(HeroBonuses& sum, std::initializer_list<Term<Key>> terms, Value value)
{
    // The member pointer picks the field to raise. A source that answers 20 for attack adds 0.2 to
    // sum.attack.
    for (const auto& [stat, key] : terms)
        sum.*stat += value(key) * Percent;
}

void AddEquipment(HeroBonuses& sum, const std::string& heroId)
{
    // Glove and boots both feed attack, as two separate additions. The values are used without
    // Percent, since the sum takes them as fractions already.
    sum.attack += WornValue(heroId, E::EquipType::glove);
    sum.attack += WornValue(heroId, E::EquipType::boots);
    sum.defence += WornValue(heroId, E::EquipType::helmet);
    sum.health += WornValue(heroId, E::EquipType::armor);
}

void AddDice(HeroBonuses& sum, const CharacterInformation& hero)
{
    using enum E::DiceStatType;
    // DiceStat goes through the hero's dice options once for each of these stats.
    AddTerms<E::DiceStatType>(sum,
        {{&HeroBonuses::attack, atk}, {&HeroBonuses::defence, def}, {&HeroBonuses::health, hp},
            {&HeroBonuses::critical_chance, crit_chance}, {&HeroBonuses::critical_damage, crit_dmg},
            {&HeroBonuses::enhance_damage, enhanced_dmg}, {&HeroBonuses::skill_damage, skill_dmg},
            {&HeroBonuses::boss_damage, boss_dmg}},
        [&](E::DiceStatType type) { return HeroBonuses::DiceStat(hero, type); });
}

void AddAllSDice(HeroBonuses& sum)
{
    using enum E::StatType;
    // Only the three base stats are asked for here, so a table row that opens another stat adds
    // nothing to the sum.
    AddTerms<E::StatType>(sum,
        {{&HeroBonuses::attack, atk}, {&HeroBonuses::defence, def}, {&HeroBonuses::health, hp}},
        HeroBonuses::AllSDiceOption);
}

void AddAdvertisementBuffs(HeroBonuses& sum)
{
    const PlayerTrackingInformation& tracking = PlayerUtil::GetPlayerTracking();
    const AdsBuffInformation& bonus =
        AdsBuff::Utility::GetLevelInformation(tracking.bonusBuffLevel);
    // The three base stats follow from the level of the bonus buff, while skill and boss damage
    // come from the separate buffs kept by type.
    sum.attack += bonus.bonus_buff_atk * Percent;
    sum.defence += bonus.bonus_buff_def * Percent;
    sum.health += bonus.bonus_buff_hp * Percent;
    AddTerms<E::AdsBuffType>(sum,
        {{&HeroBonuses::skill_damage, E::AdsBuffType::SkillDamage},
            {&HeroBonuses::boss_damage, E::AdsBuffType::BossDamage}},
        [&](E::AdsBuffType type) { return tracking.adsBuffDict.at(type).GetValue(); });
}

void AddArtifacts(HeroBonuses& sum, E::Job job)
{
    using enum E::StatType;
    // The lookup takes the job and not the hero, so heroes of one job receive the same artifact
    // terms.
    AddTerms<E::StatType>(sum,
        {{&HeroBonuses::attack, atk}, {&HeroBonuses::defence, def}, {&HeroBonuses::health, hp},
            {&HeroBonuses::critical_chance, crit_chance},
            {&HeroBonuses::critical_damage, crit_dmg}},
        [job](E::StatType type) { return PlayerUtil::GetPlayerArti().GetStat(job, type); });
}

void AddFigures(HeroBonuses& sum, E::Rarity rarity)
{
    using enum E::FigureEffectType;
    const auto figures = [](E::FigureEffectType type) {
        return PlayerUtil::GetPlayerInformation().GetFigureEffectValue(type);
    };
    AddTerms<E::FigureEffectType>(sum,
        {{&HeroBonuses::attack, char_atk}, {&HeroBonuses::defence, char_def},
            {&HeroBonuses::health, char_hp}, {&HeroBonuses::critical_chance, char_crit_chance},
            {&HeroBonuses::critical_damage, char_crit_dmg}, {&HeroBonuses::skill_damage, skill_dmg},
            {&HeroBonuses::boss_damage, boss_dmg}},
        figures);
    // A legend hero gets both sets: 10 percent from char_atk and 5 percent from legend_atk add up
    // to 0.15 of attack.
    if (rarity != E::Rarity::legend)
        return;
    AddTerms<E::FigureEffectType>(sum,
        {{&HeroBonuses::attack, legend_atk}, {&HeroBonuses::defence, legend_def},
            {&HeroBonuses::health, legend_hp}, {&HeroBonuses::critical_chance, legend_crit_chance},
            {&HeroBonuses::critical_damage, legend_crit_dmg}},
        figures);
}

} // namespace

HeroPassives HeroPassives::Of(const CharacterListInformation& row, int grade, float party)
{
    // Number 2 is left out because it is the cool-down passive, which is not a stat. Number 4
    // arrives as party, already summed by the caller over several heroes.
    return {.critical_damage = Value(row, grade, 0),
        .enhance_damage = Value(row, grade, 1),
        .skill_damage = Value(row, grade, 3),
        .party = party};
}

float HeroPassives::Value(const CharacterListInformation& row, int grade, int number)
{
    // Numbers count from 0 and grades from 1, so number 1 needs grade 2: at grade 1 the test 1 >=
    // 1 gives 0. Numbers above PartyNumber give 0 at whatever grade.
    if (row.rarity == E::Rarity::normal || number < 0 || number >= grade || number > PartyNumber)
        return 0;
    const char* key = number == PartyNumber ? PartyPassiveKey(row.job) : "value";
    if (!key)
        return 0;
    // The table's rows count from 1, so number 0 reads passive_1.
    const auto& skill =
        DataManager::Require<CharacterSkillInformation>("passive_" + std::to_string(number + 1));
    // Kept in a variable because value below refers into it.
    const Json parameters = Json::Parse(skill.skill_json);
    const Json& value = parameters.At(key);
    // The value may be written as a string or as a number, and both forms are accepted.
    return value.IsString() ? ParseFloat(value.AsString()) : value.AsFloat();
}

HeroBonuses HeroBonuses::Gather(const CharacterListInformation& row,
    const CharacterInformation& hero, const HeroPassives& passives)
{
    // Only the party's share is converted here. A party sum of 30 starts attack, defence and
    // health at 0.3 each.
    const float party = passives.party * Percent;
    HeroBonuses sum{.attack = party,
        .defence = party,
        .health = party,
        .critical_damage = passives.critical_damage,
        .enhance_damage = passives.enhance_damage,
        .skill_damage = passives.skill_damage};
    // Moving these steps changes the order of the float additions, and with it possibly the last
    // digit of the result.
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
    // Options of the same stat add up: 5 and 7 give 12. The result is still a percentage, which
    // AddDice converts.
    for (const DiceOption& option : hero.dice_option_list) {
        if (option.stat_type == statType)
            sum += option.stat_value;
    }
    return sum;
}

float HeroBonuses::AllSDiceOption(E::StatType statType)
{
    float sum = 0;
    // Goes through the whole collection, in the party or not, so a hero also profits from its own
    // open value.
    for (const auto& [id, hero] : PlayerUtil::GetPlayerCharacter().characterDict) {
        if (!hero.dice_all_s)
            continue;
        const auto& row = DataManager::Require<CharacterListInformation>(id);
        if (row.all_s_dice_open_stat_type == statType)
            sum += row.all_s_dice_open_value;
    }
    return sum;
}
