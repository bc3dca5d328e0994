/*
 * Throws a shell that leaves a ticking cloud, and lays traps that lie in wait. The shell's path
 * runs from Cast through the lob to Land, which hits once and then starts the ticks. The traps
 * outlive the cast that planted them: Plant keeps them in a list shared by all casts of the skill,
 * and a touch leads to Spring. That list is what holds their number down.
 */
#include "skills/kits/Kit18.h"

#include "engine/base/Random.h"
#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr float ShellScatter = 0.25f;
/// Traps keep this far from the middle of the field, however short the range.
constexpr float NearestTrap = 3;
constexpr float BossMarkingScale = 3;
/// Traps that lie where no enemy walks would otherwise pile up for as long as a stage is farmed.
constexpr std::size_t MostTraps = 60;

/// Evenly over the area of the ring between `NearestTrap` and the range.
Vec2 RandomTrapPoint(float range)
{
    // A range below NearestTrap would turn the bounds of the draw round; with this the trap lies
    // at exactly that distance.
    const float farthest = std::max(range, NearestTrap);
    // Drawing the square of the distance keeps traps from crowding the inner edge. For a range of
    // 5 the draw runs from 9 to 25, and its middle, 17, gives about 4.12, with half of the ring's
    // area on either side.
    const float distance =
        std::sqrt(Random::Game().Range(NearestTrap * NearestTrap, farthest * farthest));
    return Random::Game().Direction() * distance;
}

} // namespace

void Active_18_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    duration = row.Float("duration");
    dot_interval = row.Float("dot_interval");
    dot_damage = row.Float("dot_damage");
}

void Active_18_Skill::Cast()
{
    Lob({.effect = "Active_18_Effect",
            .to = Scatter(RandomTarget()->Position(), ShellScatter),
            .radius = damage_range},
        std::bind_front(&Active_18_Skill::Land, this));
    // Does not wait for the shell to land; Land is called later.
    Deactivate();
}

void Active_18_Skill::Land(Vec2 point, const EnemyList& enemies)
{
    ShakeCamera(1, 1);
    DespawnAfter(SpawnArea("Active_18_Dot_Effect", point, damage_range), duration);
    HitAll(enemies, damage);
    // A duration of 6 and an interval of 2 give 3 ticks. The first comes one interval after the
    // landing, so it does not fall together with the burst.
    StartRoutine(WaitThenTick(TicksRoundedUp(duration, dot_interval), dot_interval,
        [this, point] { HitCircle(point, damage_range, dot_damage); }));
}

void Enhance_18_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    mushroom_amount = row.Float("mushroom_amount");
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    dot_duration = row.Float("dot_duration");
    dot_interval = row.Float("dot_interval");
    dot_damage = row.Float("dot_damage");
    recovery_value = row.Float("recovery_value");
}

void Enhance_18_Skill::Cast()
{
    // The amount is a float, and a fraction plants one more trap: 2.5 gives three.
    for (int trap = 0; static_cast<float>(trap) < mushroom_amount; ++trap)
        Plant(trap == 0 ? RandomTarget()->Position() : RandomTrapPoint(range));
}

void Enhance_18_Skill::Plant(Vec2 point)
{
    // Must come before the count, so that sprung traps do not use up places and the front is the
    // oldest still lying. A trap despawned for room just below stays in the list until a later
    // call sweeps it out.
    std::erase_if(traps, [](const Ref<Object>& trap) { return !trap || !trap->IsActive(); });
    if (traps.size() >= MostTraps)
        Despawn(traps.front());

    Object& trap = SpawnEffect("Enhance_18_Effect", point);
    traps.emplace_back(trap);
    // The blast is centred where the trap was planted, not on the enemy that touched it.
    OnTouch(trap, [this, point, &trap](BaseEnemy&) {
        Spring(point);
        Despawn(trap);
    });
}

void Enhance_18_Skill::Spring(Vec2 point) const
{
    // The fortress is healed however many enemies the blast catches.
    HealFortress(recovery_value);
    ShakeCamera(0.8f, 1);
    CircleBlast("Enhance_18_End", point, damage_range, damage, [this](BaseEnemy& survivor) {
        const float scale = survivor.IsBoss ? BossMarkingScale : 1;
        // The marking lasts as long as the burn it stands for.
        DespawnAfter(
            AttachEffect("Enhance_18_Marking", survivor, survivor.Center(), scale), dot_duration);
        Burn(survivor, dot_damage, dot_duration, dot_interval);
    });
}
