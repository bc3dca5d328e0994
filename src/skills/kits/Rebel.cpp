/*
 * Lobs bombs that leave burning patches, and fires a rocket that pushes enemies back. The active
 * skill's Cast() starts two routines side by side, one throwing and one ticking the burn. They
 * meet in dotEffectList, which Land() fills as bombs come down and BurnPatches() walks on each
 * tick.
 */
#include "skills/kits/Rebel.h"

#include "engine/scene/DataReader.h"
#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr float MostMiss = 0.25f;
constexpr float SecondsBetweenBombs = 0.1f;

} // namespace

void RebelActiveSkill::Read(const DataReader& data)
{
    // The current name is passed as the fallback, so a hero without the key keeps the default
    // effect.
    bombEffect = data["bomb"].String(bombEffect);
    patchEffect = data["patch"].String(patchEffect);
}

void RebelActiveSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    projectile_amount = row.Int("projectile_amount");
    damage = row.Float("damage");
    dot_damage_range = row.Float("dot_damage_range");
    dot_duration = row.Float("dot_duration");
    dot_term = row.Float("dot_term");
    dot_damage = row.Float("dot_damage");
}

void RebelActiveSkill::Cast()
{
    // Patches of an earlier cast leave the list here and so stop burning.
    dotEffectList.clear();
    StartRoutine(CreateCurveProjectile());
    // The beat starts with the cast, not with a landing. With a term of 0.5, a patch laid at 0.7 s
    // first burns at 1.0 s.
    StartRoutine(
        WaitThenTick(TicksRoundedUp(dot_duration, dot_term), dot_term, [this] { BurnPatches(); }));
}

Routine RebelActiveSkill::CreateCurveProjectile()
{
    // HasTargets() is asked before each throw because RandomTarget() is dereferenced unchecked.
    for (int bomb = 0; bomb < projectile_amount && HasTargets(); ++bomb) {
        // bomb is captured by value, since the landing comes after the loop has moved on. Only
        // index 0 plays the landing sounds.
        Lob({.effect = bombEffect,
                .to = Scatter(RandomTarget()->Position(), MostMiss),
                .radius = dot_damage_range},
            [this, bomb](
                Vec2 point, const EnemyList& enemies) { Land(point, enemies, bomb == 0); });
        co_await Fixed::WaitForSeconds(SecondsBetweenBombs);
    }
    // Follows the last throw by one pause and does not wait for landings or burning: 5 bombs take
    // 0.5 s.
    Deactivate();
}

void RebelActiveSkill::Land(Vec2 point, const EnemyList& enemies, bool isFirst)
{
    if (isFirst) {
        PlaySound("Attack_Skill_Active_Badguy1");
        PlaySound("Attack_Skill_Active_Badguy2");
    }
    ShakeCamera(1, 1);
    dotEffectList.emplace_back(
        DespawnAfter(SpawnArea(patchEffect, point, dot_damage_range), dot_duration));
    HitAll(enemies, damage);
}

void RebelActiveSkill::BurnPatches() const
{
    // Each patch lives for dot_duration from its own landing, so some may be gone while ticks go
    // on. Where patches overlap, each one hits.
    for (const Ref<Object>& patch : dotEffectList)
        if (patch && patch->IsActive())
            HitCircle(patch->Position(), dot_damage_range, dot_damage);
}

void RebelEnhanceSkill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    nuckback_value = row.Float("nuckback_value");
    buff_duration = row.Float("buff_duration");
    buff_value = row.Float("buff_value");
}

void RebelEnhanceSkill::Cast()
{
    PlaySound("Attack_Skill_Enhanced_Badguy");
    FireShot({.effect = "Rabel_Enhance_Effect",
                 .from = OwnerCenter(),
                 .direction = RandomTarget()->Center() - OwnerCenter(),
                 .reach = ShotPlan::PastTheField,
                 .pierces = true},
        Hitting(damage, [this](BaseEnemy& survivor) {
            // Pushes straight away from the fortress, whatever way the rocket was flying.
            survivor.NuckBack(
                (survivor.Center() - FortressPosition()).Normalized(), nuckback_value);
            Slow(survivor, buff_duration, buff_value);
        }));
}
