#pragma once

#include "devtools/sandbox/DebugClass.h"
#include "devtools/sandbox/SandboxSetup.h"
#include "player/rules/HeroStats.h"

/// The part of a sandbox hero that stands in for the player's records. It takes the hand-set
/// numbers through the steps of `HeroStats`, and notes what each step adds.
class TestGrowth {
public:
    /// Call it before the hero is set up.
    void SetGrowth(HeroSetup own, const StatInputs& shared);
    /// The sum of its dice abilities of that stat, in percent. Each call rolls them anew.
    float GetDiceStat(E::DiceStatType statType) const;

    DebugClass debugClass;

protected:
    /// Every step but the buffs.
    HeroStats BuildStats();
    /// The first passive does not count in the sandbox.
    float PassiveValue(int number) const;
    void NoteBuffs(const HeroBuffs& buffs, const S::StatInfo& buffed, float buffedAttackSpeed);

    HeroSetup setup;

private:
    const CharacterListInformation& Row() const;
    float WornValue(E::EquipType type) const;
    void AddCommonGrowth(HeroStats& stats);
    void AddPassives(HeroBonuses& sum);
    void AddEquipment(HeroBonuses& sum);
    void AddDice(HeroBonuses& sum);
    void AddAdvertisementBuffs(HeroBonuses& sum);
    void AddArtifacts(HeroBonuses& sum);

    StatInputs inputs;
};
