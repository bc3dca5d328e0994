/*
 * Places a wall where a random enemy stands at the cast, turned to face the fortress, and leaves
 * the burning to its FireWallElement.
 */
#include "skills/kits/Kit7.h"

#include "skills/areas/FireWallElement.h"
#include "skills/framework/Kit.h"

using namespace Skill::Utility;

void Enhance_7_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    duration = row.Float("duration");
    effect_amount = row.Int("effect_amount");
    dot_damage = row.Float("dot_damage");
    dot_damage_interval = row.Float("dot_damage_interval");
    dot_hit_count = row.Int("dot_hit_count");
}

void Enhance_7_Skill::Cast()
{
    const Vec2 point = RandomTarget()->Position();
    // DespawnAfter hands back an object, so the chain can go on to its component. Initialize comes
    // last, once the values are set.
    ComponentOf<FireWallElement>(DespawnAfter(SpawnEffect("FireWall", point), duration))
        .SetDotDeal(dot_damage)
        .SetDotInterval(dot_damage_interval)
        .SetHitCount(dot_hit_count)
        .SetOwner(*owner)
        .Initialize(effect_amount, point, RotationToward(FortressPosition() - point));
}
