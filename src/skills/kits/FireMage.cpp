/*
 * Casts falling meteors and a marching wall of fire, both of which leave survivors burning. Each
 * meteor makes its own list of burning enemies in Impact and hands it to a ticking routine that
 * calls Scorch. The fire wall gathers its survivors in dotTargetList over all bursts, and burns
 * them together once the last burst is over.
 */
#include "skills/kits/FireMage.h"

#include "core/resources/PoolManager.h"
#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr float MeteorFallSeconds = 0.5f;
constexpr int MostExplosionEffects = 10;

} // namespace

void Meteor::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    attack_number = row.Int("attack_number");
    damage_range = row.Float("damage_range");
    attack_interval = row.Float("attack_interval");
    dot_damage = row.Float("dot_damage");
    dot_attack_number = row.Int("dot_attack_number");
    dot_interval = row.Float("dot_interval");
    bomb_damage = row.Float("bomb_damage");
    bomb_damage_range = row.Float("bomb_damage_range");
}

void Meteor::Cast()
{
    StartRoutine(CoDamageAction());
}

Routine Meteor::CoDamageAction()
{
    for (int i = 0; i < attack_number; ++i) {
        // The nearest enemy is chosen afresh for each meteor. If none is left, the remaining
        // meteors are dropped and the skill still deactivates.
        const Ref<BaseEnemy> nearest = NearestTarget();
        if (!nearest)
            break;
        TrackedPosition target(*nearest);
        AtGameSpeed(SpawnArea("VFX_Meteo", target.Get(), damage_range));
        PlaySound("Attack_Skill_Active_fireMazeFall");
        co_await Fixed::WaitForSeconds(MeteorFallSeconds);
        // The position is asked for again, since the enemy may have moved during the fall.
        Impact(target.Get());
        co_await Fixed::WaitForSeconds(attack_interval);
    }
    // This waits out the last attack_interval, but not the burns that Impact started.
    Deactivate();
}

void Meteor::Impact(Vec2 point)
{
    ShakeCamera(0.8f, 1);
    PlaySound("Attack_Skill_Active_fireMazeCollide");
    SpawnArea("VFX_Meteo_Impact", point, damage_range);

    EnemyList burning;
    HitCircle(point, damage_range, damage, [&](BaseEnemy& survivor) {
        burning.emplace_back(survivor);
        // The flame covers the whole burn: 6 ticks at 0.5 seconds keep it for 3.
        DespawnAfter(AttachEffect("VFX_Meteo_Burn", survivor, survivor.Center()),
            dot_interval * static_cast<float>(dot_attack_number));
    });
    // The list is captured by value because the routine outlives this call, and only after
    // HitCircle has filled it.
    StartRoutine(
        TickThenWait(dot_attack_number, dot_interval, [this, burning] { Scorch(burning); }));
}

void Meteor::Scorch(const EnemyList& burning) const
{
    for (const Ref<BaseEnemy>& enemy : burning) {
        if (!CheckActiveEnemy(enemy))
            continue;
        // The place is noted before the hit, which may kill the enemy.
        const Vec2 point = enemy->Position();
        // Only an enemy that this very tick kills goes on to explode. One that died some other way
        // was skipped above.
        if (Hit(enemy, dot_damage))
            continue;
        PlaySound("Attack_Skill_VariatyExplosion");
        // Past the cap there may be no effect to scale, but the explosion still does its damage.
        if (const Ref<Object> blast = PoolManager::Instance().SpawnWithInMaxCount(
                "VFX_Hit_FireRain_Skill", MostExplosionEffects, point))
            blast->SetLocalScale(bomb_damage_range);
        HitCircle(point, bomb_damage_range, bomb_damage);
    }
}

void FireMageEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    effect_amount = row.Int("effect_amount");
    effect_spawn_delay = row.Float("effect_spawn_delay");
    dot_damage = row.Float("dot_damage");
    dot_damage_amount = row.Float("dot_damage_amount");
    dot_interval = row.Float("dot_interval");
}

void FireMageEnhanceSkill::Cast()
{
    PlaySound("Attack_Skill_Enhanced_fireMaze");
    // The tints must be cleared before the list, as the list is how ClearBurnTints finds the
    // enemies.
    ClearBurnTints();
    dotTargetList.clear();
    if (const Ref<BaseEnemy> target = NearestTarget())
        StartRoutine(CreateFireWall(target->Position()));
}

Routine FireMageEnhanceSkill::CreateFireWall(Vec2 start)
{
    const Vec2 outward = (start - FortressPosition()).Normalized();
    for (int i = 0; i < effect_amount; ++i) {
        owner->SetTargetCenter(start);
        // The bursts are one radius apart: with a damage_range of 1.5 they fall 0, 1.5 and 3 units
        // beyond the start.
        Burst(start + outward * (damage_range * static_cast<float>(i)));
        co_await Fixed::WaitForSeconds(effect_spawn_delay);
    }
    co_await CoDotDeal();
}

void FireMageEnhanceSkill::Burst(Vec2 point)
{
    ShakeCamera(0.8f, 1);
    CircleBlast("FireMageEffect", point, damage_range, damage, [this](BaseEnemy& survivor) {
        // Neighbouring bursts overlap and can hit an enemy twice. A second entry would double its
        // burn.
        if (std::ranges::count(dotTargetList, &survivor, &Ref<BaseEnemy>::Get) == 0)
            dotTargetList.emplace_back(survivor);
    });
}

Routine FireMageEnhanceSkill::CoDotDeal()
{
    // The amount is a float used as a count, so 2.5 gives 3 ticks.
    co_await WaitThenTick(TicksRoundedUp(dot_damage_amount, 1), dot_interval, [this] {
        HitAll(dotTargetList, dot_damage, [](BaseEnemy& survivor) { SetBurnTint(survivor, true); });
    });
    ClearBurnTints();
}

void FireMageEnhanceSkill::ClearBurnTints() const
{
    for (const Ref<BaseEnemy>& enemy : dotTargetList)
        if (CheckActiveEnemy(enemy))
            SetBurnTint(*enemy, false);
}
