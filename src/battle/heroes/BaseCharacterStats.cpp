// The hero's side of its stats. The formula itself is a rule, `HeroStats`.

#include "battle/BattleEvents.h"
#include "battle/heroes/BaseCharacter.h"
#include "battle/managers/CharacterManager.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/HeroStats.h"

int BaseCharacter::GetGrade() const
{
    return GetPlayerCharacterInformation().grade;
}

float BaseCharacter::GetPassiveValue(int number) const
{
    // The grade comes from the virtual GetGrade, as it does in RefreshStat, so an override changes
    // the cool-down cut and the stats together.
    return HeroPassives::Value(GetCharacterData(), GetGrade(), number);
}

void BaseCharacter::RefreshStat()
{
    RefreshCoolDownCuts();
    const float party = CharacterManager::Instance().GetCharacterTotalPassiveValue();
    // The buffs travel apart from the formula's result, because AdoptStats needs the stats without
    // them first.
    AdoptStats(
        HeroStats::Of(characterIndex, HeroPassives::Of(GetCharacterData(), GetGrade(), party)),
        CurrentBuffs());
}

void BaseCharacter::RefreshCoolDownCuts()
{
    if (!activeSkill)
        return;
    // The keys are fixed, so a repeated refresh replaces the earlier cut instead of adding to it.
    activeSkill->CoolDown(
        "Passive", GetPassiveValue(HeroPassives::CoolDownNumber), HeroActiveSkill::Lasting);

    const auto& buff = PlayerUtil::GetPlayerTracking().adsBuffDict[E::AdsBuffType::SkillCoolDown];
    // With ads_paid the cut does not run out. Otherwise it lasts for what remains: 90 seconds left
    // gives a duration of 90, and with less than one second no cut is passed on.
    if (PlayerUtil::GetPlayerInformation().ads_paid)
        activeSkill->CoolDown("AdsBuff", buff.GetValue(), HeroActiveSkill::Lasting);
    else if (buff.remainTimeSeconds >= 1)
        activeSkill->CoolDown(
            "AdsBuff", buff.GetValue(), static_cast<float>(buff.remainTimeSeconds));
}

HeroBuffs BaseCharacter::CurrentBuffs() const
{
    using enum E::BuffType;
    return {.attack_speed = NetBuffValue(Inc_AttackSpeed, Dec_AttackSpeed),
        .attack = NetBuffValue(Inc_Attack, Dec_Attack),
        .critical_chance = NetBuffValue(Inc_Critical_Chance, Dec_Critical_Chance),
        .critical_damage = NetBuffValue(Inc_Critical_Damage, Dec_Critical_Damage),
        .defence = NetBuffValue(Inc_Defence, Dec_Defence)};
}

void BaseCharacter::AdoptStats(HeroStats stats, const HeroBuffs& buffs)
{
    // Taken before the buffs are applied, so a passing buff does not move the combat power.
    combatPower = stats.CombatPower();
    stats.ApplyBuffs(buffs);
    stat = stats.stat;
    hp = stat.hp;
    attack_speed = stats.attack_speed;
    attack_range = stats.attack_range;
    // Comes last, so listeners read the new values in every field set above.
    BattleEvents::Instance().heroStatsRefreshed.Emit();
}
