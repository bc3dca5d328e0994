/*
 * Strikes random enemies with timed thunder, and sends two clouds on mirrored zigzag paths. The
 * active skill picks a new target for each strike in a coroutine, while the cut in cool-downs
 * starts at the cast. The enhance skill leaves its clouds to tweens, which move them and finally
 * despawn them, so nothing waits in the skill itself.
 */
#include "skills/kits/Kit23.h"

#include "engine/tween/Tween.h"
#include "skills/areas/TriggerEvent.h"
#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

// Both legs take the same time though the second is longer. With a width of 4 and a height of 6
// they measure about 8.5 and 12 units, so the cloud speeds up after the turn.
constexpr float LegSeconds = 0.7f;

} // namespace

void Active_23_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    shot_amount = row.Int("shot_amount");
    stun_duration = row.Float("stun_duration");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
    shot_delay = row.Float("shot_delay");
}

void Active_23_Skill::Cast()
{
    StartRoutine(CoCreateEffect());
    // The value comes before the duration here, the other way round from the party buffs.
    CutNeighbourCoolDowns("ThunderMageActive", buff_value, buff_duration);
}

Routine Active_23_Skill::CoCreateEffect()
{
    // HasTargets is asked again after each wait, which keeps the draw below from coming up empty.
    // Once no one is left, the remaining strikes are dropped.
    for (int strike = 0; strike < shot_amount && HasTargets(); ++strike) {
        const Vec2 point = RandomTarget()->Position();
        ShakeCamera(1, 1);
        const EnemyList enemies = GetOverlapEnemyListByCircle(point, damage_range);
        // An empty circle shows no lightning, yet the strike is spent and its delay still runs.
        if (!enemies.empty())
            SpawnArea("Active_23_Effect", point, damage_range);
        HitAll(enemies, damage, Stunning(stun_duration));
        // Engine time: the game's speed does not hurry the thunder.
        co_await WaitForSeconds(shot_delay);
    }
    Deactivate();
}

void Enhance_23_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    buff_duration = row.Float("buff_duration");
    buff_inc_crit_damage_value = row.Float("buff_inc_crit_damage_value");
    buff_inc_crit_chance_value = row.Float("buff_inc_crit_chance_value");
    area_width = row.Float("area_width");
    area_height = row.Float("area_height");
}

void Enhance_23_Skill::Cast()
{
    BuffParty(E::BuffType::Inc_Critical_Chance, buff_duration, buff_inc_crit_chance_value);
    BuffParty(E::BuffType::Inc_Critical_Damage, buff_duration, buff_inc_crit_damage_value);
    SendCloud(area_width);
    // The opposite sign mirrors the whole path, so the clouds start on opposite sides and cross.
    SendCloud(-area_width);
}

void Enhance_23_Skill::SendCloud(float startX) const
{
    Object& cloud = SpawnEffect("Enhance_23_Effect", {startX, area_height});
    // Set before the cloud moves, so it hurts from its first position on.
    OnTouch(cloud, Hitting(damage));
    Component* mover = &ComponentOf<TriggerEvent>(cloud);
    // Capturing the locals by reference is fine because both legs are built before the function
    // returns.
    const auto leg = [&](Vec2 to) {
        return Tween::Move(mover, cloud, to, LegSeconds).SetEase(Ease::Linear);
    };
    Tween::Sequence(mover)
        .Append(leg({-startX, area_height / 2}))
        .Append(leg({startX, -area_height}))
        .OnComplete([&cloud] { Despawn(cloud); });
}
