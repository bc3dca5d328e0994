/*
 * Checks the full stats of a hero and the combat power made from them. The fixture gives the
 * starter round numbers and silences everything else, so that each test can switch on single
 * sources and write the expected sum term by term. Percentages of attack are each taken from the
 * hero's base and then added, and do not multiply one another.
 */
#include "player/rules/HeroStats.h"
#include "player/records/PlayerArtiInformation.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerCommonStatLevelInformation.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/HeroUtility.h"
#include "support/FreshPlayer.h"

namespace {

/// The starter with round numbers, and common stats that give 1 a level.
class Stats : public FreshPlayer {
protected:
    Stats()
    {
        for (const E::StatType stat : E::Values<E::StatType>()) {
            // With base 0 and a gain of 1, a common stat is worth exactly its level, so gold level
            // 5 reads as + 5 below.
            tables.Set(E::Chart::Common_stat, E::ToString(stat), R"({"ref_level": [0],
                "base_stat": [0], "stat_lv_up_delta": [1], "max_stat_lv": [99],
                "base_gold_cost": [1], "gold_delta": [1]})");
        }
        for (const int grade : {1, 2, 3, 4}) {
            // The skill value is JSON kept as a string inside JSON, so it is built in two steps,
            // and the doubled braces are fmt's escape for single ones. Passive 2 gets {"value":
            // 20}: the values differ so that a result tells which passive it came from.
            const Json skill =
                Json::Object{{"skill_json", fmt::format(R"({{"value": {}}})", grade * 10)}};
            tables.Set(E::Chart::Character_skill, fmt::format("passive_{}", grade), skill.Dump());
        }
        tables
            .Set(E::Chart::Character_skill, "passive_5",
                R"({"skill_json": "{\"attacker_value\": 8, \"tanker_value\": 1}"})")
            .Set(E::Chart::Char_list, "3", R"({"rarity": "rare", "job": "ranged", "atk": 1000,
                "atk_delta": 2.5, "hp": 2000, "hp_delta": 10, "def": 100, "def_delta": 0.99,
                "atk_speed": 1, "crit_chance": 5, "crit_dmg_per": 75, "range": 4,
                "all_s_dice_open_stat_type": "atk", "all_s_dice_open_value": 4})")
            .Set(E::Chart::Ads_buff, "0",
                R"({"bonus_buff_atk": 0, "bonus_buff_def": 0, "bonus_buff_hp": 0})")
            .Setting("char_star_up_delta_rare", "0.1")
            .Setting("char_star_up_delta_normal", "0")
            .Load();
    }

    // Bound before the constructor body loads the tables; at() requires that the fresh player owns
    // hero 3.
    CharacterInformation& hero = heroes.characterDict.at("3");
};

TEST_F(Stats, StarsScaleTheBaseAndLevelsAndGoldAddToIt)
{
    // Attack counts double, defence half and health a fifth: 2000 + 50 + 400. The critical chance
    // of 10 counts five times and the critical damage of 150 once.
    EXPECT_EQ(HeroStats::Of("3").CombatPower(), 2000 + 50 + 400 + 50 + 150 + 20);

    hero.grade = 2;
    hero.level = 11;
    statLevels = {
        .atk_level = 5, .atk_speed_level = 1, .crit_chance_level = 2, .atk_range_level = 3};
    const HeroStats stats = HeroStats::Of("3");
    // Two stars at 0.1 make 1000 into 1200, ten levels at 2.5 add 25 and gold adds 5. Defence
    // gains 9, not 9.9, because the fraction is dropped.
    EXPECT_EQ(stats.stat.attack, 1200 + 25 + 5);
    EXPECT_EQ(stats.stat.defence, 120 + 9);
    EXPECT_EQ(stats.stat.max_hp, 2400 + 100);
    // The chance counts twice after the stars, 5 x 1.2 x 2, and gold adds 2. The damage of 75 is
    // doubled but not raised by stars, and the first passive adds 10.
    EXPECT_EQ(stats.stat.critical_chance, 14);
    EXPECT_EQ(stats.stat.critical_damage, 150 + 10);
    EXPECT_EQ(stats.stat.enhance_additive_damage, 20);
    // Two stars open the first two passives only; the one for skill damage needs more.
    EXPECT_EQ(stats.stat.skill_additive_damage, 0);
    EXPECT_EQ(std::pair(stats.attack_speed, stats.attack_range), std::pair(2.f, 7.f));
    EXPECT_EQ(account.UpdateTotalCombatPower(), stats.CombatPower());
}

TEST_F(Stats, TheFifthPassiveRaisesThePartyAndNormalHeroesHaveNone)
{
    hero.grade = 7;
    // Seven stars give 1700, and the fifth passive adds 8 percent, which is 136. A ranged hero
    // takes attacker_value and not tanker_value.
    EXPECT_EQ(HeroStats::Of("3").stat.attack, 1700 + 136);
    EXPECT_EQ(HeroStats::Of("3").stat.skill_additive_damage, 40);

    // Set changes only the fields it names, so attack stays 1000. The star gain for normal heroes
    // is 0, and no passive applies even at grade 7.
    tables.Set(E::Chart::Char_list, "3", R"({"rarity": "normal"})").Load();
    EXPECT_EQ(HeroStats::Of("3").stat.attack, 1000);
    EXPECT_EQ(HeroStats::Of("3").stat.skill_additive_damage, 0);
}

TEST_F(Stats, EverySourceAddsItsShare)
{
    for (const std::string type : {"glove", "boots", "helmet", "armor"}) {
        tables.Set(E::Chart::Equip_list, type, fmt::format(R"({{"type": "{}"}})", type))
            .Set(E::Chart::Equip_type_info, type, R"({"normal_value": 10, "normal_delta": 5})");
    }
    tables.Set(E::Chart::Arti_list, "bow", R"({"job": "ranged", "stat_value": 8})")
        .Set(E::Chart::Ads_buff, "1",
            R"({"bonus_buff_atk": 1, "bonus_buff_def": 2, "bonus_buff_hp": 3})")
        .Load();
    // Only worn pieces count, and only the first of a type: the second glove at level 9 and the
    // armor without a wearer add nothing. Boots at level 3 are worth 10 + 2 x 5 = 20 percent.
    equipment.equipementList = {{.id = "glove", .level = 1, .character_id = "3"},
        {.id = "glove", .level = 9, .character_id = "3"},
        {.id = "boots", .level = 3, .character_id = "3"},
        {.id = "helmet", .level = 2, .character_id = "3"}, {.id = "armor", .level = 1}};
    hero.dice_option_list = {{.stat_type = E::DiceStatType::atk, .stat_value = 2},
        {.stat_type = E::DiceStatType::boss_dmg, .stat_value = 50}};
    hero.dice_all_s = true;
    artifacts.GetArtifact("bow", 1);
    tracking.bonusBuffLevel = 1;
    tracking.adsBuffDict[E::AdsBuffType::BossDamage] = {.remainTimeSeconds = 1, .value = 25};
    // No time is left on this buff, so it must add nothing until ads_paid is set further down.
    tracking.adsBuffDict[E::AdsBuffType::SkillDamage] = {.remainTimeSeconds = 0, .value = 25};
    account.figure_list = {{.effect_type = E::FigureEffectType::char_atk, .effect_value = 16},
        {.effect_type = E::FigureEffectType::legend_atk, .effect_value = 100}};

    const S::StatInfo stat = HeroStats::Of("3").stat;
    // After the base come glove, boots, dice, the bonus for a full set of dice, the bonus buff,
    // the artifact and the figure, each as a percentage of 1000. The legend figure is absent, as
    // the hero is rare.
    EXPECT_EQ(stat.attack, 1000 + 100 + 200 + 20 + 40 + 10 + 80 + 160);
    EXPECT_EQ(stat.defence, 100 + 15 + 2);
    EXPECT_EQ(stat.hp, 2000 + 60);
    // Dice give 50 and the running buff 25, and the sum is stored as a fraction.
    EXPECT_FLOAT_EQ(stat.boss_additive_damage, 0.75f);
    EXPECT_EQ(stat.skill_additive_damage, 0);

    tables.Set(E::Chart::Char_list, "3", R"({"rarity": "legend"})").Load();
    account.ads_paid = true;
    // As a legend the hero gains the other figure's 100 percent of 1000, on top of all that
    // counted before.
    EXPECT_EQ(HeroStats::Of("3").stat.attack, stat.attack + 1000);
    EXPECT_FLOAT_EQ(HeroStats::Of("3").stat.skill_additive_damage, 0.25f);
}

TEST_F(Stats, BuffsScaleWhatIsThere)
{
    HeroStats stats = HeroStats::Of("3");
    // Buffs are percentages of the present value, not points: 100 on a chance of 10 gives 20, and
    // -100 brings defence to 0.
    stats.ApplyBuffs({.attack_speed = -50, .attack = 50, .critical_chance = 100, .defence = -100});
    EXPECT_EQ(stats.stat.attack, 1500);
    EXPECT_EQ(stats.stat.defence, 0);
    EXPECT_FLOAT_EQ(stats.attack_speed, 0.5f);
    EXPECT_FLOAT_EQ(stats.stat.critical_chance, 20);
}

TEST_F(Stats, TheListIsOrderedByWholeLevelGains)
{
    hero.level = 10;
    // This figure drops the fraction of each gain before multiplying by level 10: attack 2.5
    // counts as 2, making 2 x 1020 = 2040, and defence 0.99 counts as 0. The critical values enter
    // once here, as 25 and 75.
    EXPECT_EQ(CharacterListData::GetDefaultCombatPower("3"), 2040 + 50 + 420 + 25 + 75 + 20);

    tables
        .Replace(E::Chart::Char_list, R"([{"index": "a", "atk": 5}, {"index": "b", "atk": 5},
        {"index": "3", "atk_delta": 1}, {"index": "c", "atk_delta": 99}])")
        .Load();
    std::string order;
    for (const CharacterListInformation* row : Hero::Utility::GetSortingByCombatPower())
        order += row->index;
    // Hero 3 leads through its ten levels. An unowned hero gets no level gains, so the 99 of c is
    // worth nothing, and a and b tie and keep their table order.
    EXPECT_EQ(order, "3abc");
    EXPECT_EQ(Hero::Utility::GetFilterListInSort().size(), 1u);
}

} // namespace
