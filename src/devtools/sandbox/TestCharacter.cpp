/*
 * Lets a battle hero run on hand-set growth: each refresh builds the stats afresh, applies the
 * buffs and then notes what they gave.
 */
#include "devtools/sandbox/TestCharacter.h"

#include "battle/managers/InGameManager.h"
#include "engine/scene/Clock.h"

template <class Base>
void TestHero<Base>::Setup()
{
    Base::Setup();
    for (HeroSkill* skill : this->Skills())
        skill->InitialCool();
}

template <class Base>
void TestHero<Base>::Update()
{
    this->StepAttack(Clock::FixedDeltaTime * InGameManager::GameSpeed());
}

template <class Base>
void TestHero<Base>::RefreshStat()
{
    HeroBuffs buffs = this->CurrentBuffs();
    buffs.critical_damage = 0; // The sandbox's formula has no such term.
    this->AdoptStats(BuildStats(), buffs);
    // Must follow AdoptStats, since it reads the stats and the attack speed that include these
    // buffs.
    NoteBuffs(buffs, this->Stat(), this->GetAttackSpeed());
}

template class TestHero<BaseCharacter>;
template class TestHero<Marin>;
