/*
 * Deals area damage in two ways: at once round a chosen enemy, or later, when walkers sent out by
 * Cast report back to a shared callback.
 */
#include "skills/kits/Kit28.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr float PumpkinSpeed = 2;

} // namespace

void Active_28_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    nuckback_value = row.Float("nuckback_value");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
}

void Active_28_Skill::Cast()
{
    const Vec2 point = RandomTarget()->Position();
    ShakeCamera(0.8f, 1);
    // The lambda borrows the local point, so it must not outlive Cast.
    CircleBlast("Active_28_Effect", point, damage_range, damage, [&](BaseEnemy& survivor) {
        Slow(survivor, buff_duration, buff_value);
        PushAway(survivor, point, nuckback_value);
    });
    Deactivate();
}

void Enhance_28_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    life_time = row.Float("life_time");
    effect_amount = row.Int("effect_amount");
}

void Enhance_28_Skill::Cast()
{
    // The flag sits behind a shared pointer so that copies of the callback agree on it, and the
    // sound plays once per cast: 5 pumpkins give 5 blasts and 1 sound. A plain bool would be
    // copied along with the callback.
    const auto explode = [this, isFirst = std::make_shared<bool>(true)](
                             Vec2 point, const EnemyList& enemies) {
        if (std::exchange(*isFirst, false))
            PlaySound("Attack_Skill_Enhanced_Horukan");
        ShakeCamera(0.5f, 1);
        SpawnArea("Enhance_28_Bomb_Effect", point, damage_range);
        HitAll(enemies, damage);
    };
    const WalkerPlan pumpkin{.effect = "Enhance_28_Effect",
        .speed = PumpkinSpeed,
        .lifeTime = life_time,
        .radius = damage_range};
    // Each walker gets its own draw, so several may follow one enemy.
    for (int i = 0; i < effect_amount; ++i)
        SendWalker(pumpkin, *RandomTarget(), explode);
}
