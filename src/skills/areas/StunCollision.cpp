/*
 * Gives living enemies that enter the trigger a stun in the owner's name, and does nothing until
 * an owner is set.
 */
#include "skills/areas/StunCollision.h"

#include "battle/heroes/BaseCharacter.h"
#include "skills/targeting/Targeting.h"

StunCollision& StunCollision::SetStunTime(float seconds)
{
    stun_duration = seconds;
    return *this;
}

StunCollision& StunCollision::SetOwner(BaseCharacter& hero)
{
    owner = Ref(hero).AnyLife();
    return *this;
}

void StunCollision::OnTriggerEnter(Collider& other)
{
    BaseEnemy* enemy = Skill::Utility::EnemyOf(other);
    // A running stun is left alone, so new contact does not lengthen it.
    if (owner && enemy && enemy->IsAlive() && !enemy->CheckBuff(E::BuffType::Stun))
        enemy->AddBuff(E::BuffType::Stun, *owner, stun_duration, 0);
}
