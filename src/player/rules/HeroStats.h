#pragma once

#include "core/types/S.h"

struct CharacterInformation;
struct CharacterListInformation;
struct PlayerCommonStatLevelInformation;

/// The values of a hero's grade passives that reach its stats.
struct HeroPassives {
    /// What the hero's own stars give, and the party's share.
    static HeroPassives Of(const CharacterListInformation& row, int grade, float party);
    /// The passive of grade `number` + 1; 0 for a normal hero and for a grade not reached.
    static float Value(const CharacterListInformation& row, int grade, int number);
    static constexpr int CoolDownNumber = 2;
    static constexpr int PartyNumber = 4;

    float critical_damage = 0;
    float enhance_damage = 0;
    float skill_damage = 0;
    float party = 0; ///< Percent: the fifth passive, summed over the heroes on the field.
};

/// The sums of everything that raises a hero's stats by a share. The first three are fractions of
/// the stat; the others are added to it as they are.
struct HeroBonuses {
    /// From passives, equipment, dice, advertisement buffs, artifacts and figures.
    static HeroBonuses Gather(const CharacterListInformation& row, const CharacterInformation& hero,
        const HeroPassives& passives);
    /// Only from the hero's own equipment and dice abilities.
    static HeroBonuses Own(const CharacterInformation& hero);
    /// The sum of the hero's dice abilities of that stat, in percent.
    static float DiceStat(const CharacterInformation& hero, E::DiceStatType statType);
    /// What all owned heroes with only S and SS dice abilities give everyone, in percent.
    static float AllSDiceOption(E::StatType statType);

    float attack = 0;
    float defence = 0;
    float health = 0;
    float critical_chance = 0;
    float critical_damage = 0;
    float enhance_damage = 0;
    float skill_damage = 0;
    float boss_damage = 0;
};

/// A hero's buffs less its debuffs, in percent.
struct HeroBuffs {
    float attack_speed = 0;
    float attack = 0;
    float critical_chance = 0;
    float critical_damage = 0;
    float defence = 0;
};

/// A hero's stats, built from scratch in the order of the steps below. `max_hp` follows `hp`.
struct HeroStats {
    /// Every step but the buffs, for an owned hero.
    static HeroStats Of(const std::string& heroId, const HeroPassives& passives);
    /// The same, with the passives that its stars and the current preset give it.
    static HeroStats Of(const std::string& heroId);
    static HeroStats InParty(const std::string& heroId, const std::vector<std::string>& party);
    /// Without all that the heroes share: only stars, levels, equipment and dice abilities. For a
    /// hero who is not owned, the table's values.
    static HeroStats Own(const std::string& heroId);

    explicit HeroStats(const CharacterListInformation& row);
    void AddStars(E::Rarity rarity, int grade);
    void AddLevels(const CharacterListInformation& row, int level);
    void AddCommonGrowth(const PlayerCommonStatLevelInformation& levels);
    void ApplyBonuses(const HeroBonuses& bonuses);
    /// A hero's combat power is taken before its buffs.
    BigInt CombatPower() const;
    void ApplyBuffs(const HeroBuffs& buffs);

    S::StatInfo stat;
    float attack_speed = 0; ///< Attacks a second.
    float attack_range = 0;
};
