/*
 * Burns a line through one enemy, and drops a flare whose stun shortens as it burns down.
 * CoDamage() sets up the flare's zone and arms it after the fall. From then on Update() lowers the
 * stun time held by the zone's StunCollision.
 */
#include "skills/kits/Trooper.h"

#include "core/system/GameState.h"
#include "engine/scene/Clock.h"
#include "skills/areas/StunCollision.h"
#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr Vec2 LineSize{2, 10};
constexpr float FlareFallSeconds = 0.3f;

} // namespace

void TrooperActiveSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    buff_value = row.Float("buff_value");
}

void TrooperActiveSkill::Cast()
{
    // Read once, so the hero and the line aim at the same point.
    const Vec2 aim = RandomTarget()->Position();
    PlaySound("Attack_Skill_Active_Trooper");
    owner->SetTargetCenter(aim);
    LineBlast("Trooper_Active_Effect", Muzzle(), LineSize, aim - Muzzle(), damage,
        Inflicting(E::BuffType::Inc_Damage, ForLife, buff_value));
    Deactivate();
}

void TrooperEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    stun_duration = row.Float("stun_duration");
}

void TrooperEnhanceSkill::Cast()
{
    StartRoutine(CoDamage(RandomTarget()->Position()));
}

Routine TrooperEnhanceSkill::CoDamage(Vec2 point)
{
    PlaySound("Attack_Skill_Enhanced_Trooper");
    Object& zone = DespawnAfter(SpawnArea("Trooper_Effect", point, damage_range), stun_duration);
    stunCollision = ComponentOf<StunCollision>(zone).SetOwner(*owner).SetStunTime(stun_duration);
    checkTime = stun_duration;
    // Holds Update() off during the fall, as an earlier flare may have left this true.
    isStunActive = false;

    co_await Fixed::WaitForSeconds(FlareFallSeconds);
    isStunActive = true;
    HitCircle(point, damage_range, damage, Stunning(stun_duration));
}

void TrooperEnhanceSkill::Update()
{
    if (!isStunActive || !stunCollision || !stunCollision->GetObject().IsActive())
        return;
    // The countdown follows game speed: at double speed each step takes off twice as much.
    checkTime -= Clock::FixedDeltaTime * GameState::GameSpeed();
    // Tested before the time is passed on, so the zone is never given a stun of zero or less.
    isStunActive = checkTime > 0;
    if (isStunActive)
        stunCollision->SetStunTime(checkTime);
}
