/*
 * Links two skills through the Marin_Marking buff: the shell puts it on survivors, and the
 * harpoons look for it when they choose a target and again when they work out damage. A volley
 * keeps its target in one shared reference that the firing loop and every arriving harpoon may
 * change, so a kill redirects the shots still to come.
 */
#include "skills/kits/Kit27.h"

#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr float ShellFallSeconds = 1;
constexpr float HarpoonSpeed = 25;

// The buff is applied with a value of 0, so its presence is all that counts.
bool IsMarked(const Ref<BaseEnemy>& enemy)
{
    return enemy->CheckBuff(E::BuffType::Marin_Marking);
}

} // namespace

void Active_27_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    dot_duration = row.Float("dot_duration");
    dot_interval = row.Float("dot_interval");
    dot_damage = row.Float("dot_damage");
}

void Active_27_Skill::Cast()
{
    StartRoutine(CoCreateEffect());
}

Routine Active_27_Skill::CoCreateEffect()
{
    const Ref<BaseEnemy> boss = FirstBossOf(Targets());
    TrackedPosition target(*(boss ? boss : RandomTarget()));
    // Fixed before the wait and used for the hit, so enemies that leave the circle while the shell
    // falls escape it.
    const Vec2 burstPoint = target.Get();
    AtGameSpeed(SpawnArea("Active_27_Projectile", burstPoint, damage_range));

    co_await Fixed::WaitForSeconds(ShellFallSeconds);
    SpawnArea("Active_27_Effect", target.Get(), damage_range);
    ShakeCamera(1, 1);
    HitCircle(burstPoint, damage_range, damage, [this](BaseEnemy& survivor) {
        Burn(survivor, dot_damage, dot_duration, dot_interval);
        Buff(survivor, E::BuffType::Marin_Marking, ForLife, 0, "Marin_Marking");
    });
    Deactivate();
}

void Enhance_27_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    buff_duration = row.Float("buff_duration");
    damage = row.Float("damage");
    inc_crit_chance_value = row.Float("inc_crit_chance_value");
    marking_damage = row.Float("marking_damage");
    shot_amount = row.Int("shot_amount");
    shot_delay = row.Float("shot_delay");
}

void Enhance_27_Skill::Cast()
{
    DespawnAfter(SpawnEffect("Enhance_27_Buff", owner->Position()), buff_duration);
    BuffSelf(E::BuffType::Inc_Critical_Chance, buff_duration, inc_crit_chance_value);
    StartRoutine(CoCreateEffect());
}

Routine Enhance_27_Skill::CoCreateEffect()
{
    // All the harpoons of a volley share one target, also those in the air.
    const auto target = std::make_shared<Ref<BaseEnemy>>(FindNearestTargetHaveMarking());
    // Without a first target there is no volley. Later gaps only skip a launch, and the loop goes
    // on waiting for the next shot.
    if (!*target)
        co_return;
    for (int shot = 0; shot < shot_amount; ++shot) {
        Retarget(*target);
        const Vec2 facing{std::copysign(1.0f, owner->GetObject().LocalScale().x), 0};
        SpawnEffect("Enhance_27_Muzzle", Muzzle(), facing);
        if (CheckActiveEnemy(*target))
            Chase("Enhance_27_Effect", Muzzle(), **target, HarpoonSpeed,
                [this, target] { OnHarpoonArrived(*target); });
        co_await Fixed::WaitForSeconds(shot_delay);
    }
}

// A marked enemy comes before a nearer unmarked one; with nobody marked, the choice falls to
// NearestTarget.
Ref<BaseEnemy> Enhance_27_Skill::FindNearestTargetHaveMarking() const
{
    const EnemyList enemies = NearestFirst(FieldEnemiesWithin(range));
    const auto marked = std::ranges::find_if(enemies, IsMarked);
    return marked != enemies.end() ? *marked : NearestTarget();
}

void Enhance_27_Skill::Retarget(Ref<BaseEnemy>& target) const
{
    if (!CheckActiveEnemy(target))
        target = FindNearestTargetHaveMarking();
}

void Enhance_27_Skill::OnHarpoonArrived(Ref<BaseEnemy>& target) const
{
    if (!CheckActiveEnemy(target))
        return;
    SpawnEffect("Enhance_27_Hit", target->Center());
    // With damage 100 and marking_damage 50, a marked enemy takes 150.
    Hit(target, IsMarked(target) ? damage + marking_damage : damage);
    // The hit may have killed the target, so the next one is chosen here for the harpoons still in
    // the air.
    Retarget(target);
}
