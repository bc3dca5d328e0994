/*
 * Strikes and protects round the fortress, once as a single shock and once as a field that lasts.
 * The field's debuffs are tied to contact: Hold puts them on when an enemy enters, Release takes
 * them off when it leaves, and OnFieldGone clears them from those still held at the end.
 * latestField lets an older field see that a newer one has taken over.
 */
#include "skills/kits/Kit25.h"

#include "skills/areas/RotateAndMoveAway.h"
#include "skills/framework/Kit.h"

using namespace Skill::Utility;

namespace {

constexpr std::string_view FieldKey = "Enhance_25";
// Handed over as the duration so that Release ends the buffs and not the clock; life_time has to
// stay below it, or they could run out inside the field.
constexpr float UntilReleased = 100; ///< Seconds.
constexpr float OrbitDegreesPerSecond = 200;

void Release(BaseEnemy& enemy)
{
    enemy.RemoveBuff(E::BuffType::Dec_MoveSpeed, FieldKey);
    enemy.RemoveBuff(E::BuffType::Dec_Damage, FieldKey);
}

} // namespace

void Active_25_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    damage_range = row.Float("damage_range");
    nuckback_value = row.Float("nuckback_value");
    barrior_duration = row.Float("barrior_duration");
    barrior_value = row.Float("barrior_value");
}

void Active_25_Skill::Cast()
{
    const Vec2 fortress = FortressPosition();
    DespawnAfter(SpawnArea("Active_25_Effect", fortress, damage_range), barrior_duration);
    ShakeCamera(0.3f, 1);
    // The row holds a percentage: 30 becomes 0.3.
    BuffFortress(E::BuffType::Barrior, barrior_duration, barrior_value * 0.01f);
    HitCircle(fortress, damage_range, damage,
        [&](BaseEnemy& survivor) { PushAway(survivor, fortress, nuckback_value); });
    Deactivate();
}

void Enhance_25_Skill::ReadParameters(SkillParameters& row)
{
    SetRange(row.Float("range"));
    damage = row.Float("damage");
    life_time = row.Float("life_time");
    buff_dec_move_speed_value = row.Float("buff_dec_move_speed_value");
    buff_dec_boss_damage_value = row.Float("buff_dec_boss_damage_value");
}

void Enhance_25_Skill::Cast()
{
    Object& field = SpawnArea("Enhance_25_Effect", FortressPosition(), range);
    latestField = field;
    OnTouch(
        field, [this](BaseEnemy& enemy) { Hold(enemy); }, [](BaseEnemy& enemy) { Release(enemy); });
    ComponentOf<Enhance_25_Effect>(field).SetChildTriggerEvent(Hitting(damage));
    DespawnAfter(field, life_time, Guarded([this] { OnFieldGone(); }));
    DespawnAfter(SpawnArea("Enhance_25_Field", FortressPosition(), range), life_time);
}

void Enhance_25_Skill::Hold(BaseEnemy& enemy) const
{
    Buff(enemy, E::BuffType::Dec_MoveSpeed, UntilReleased, buff_dec_move_speed_value, FieldKey);
    if (enemy.IsBoss)
        Buff(enemy, E::BuffType::Dec_Damage, UntilReleased, buff_dec_boss_damage_value, FieldKey);
}

// When the field that ended is itself the latest, this relies on it being inactive by the time the
// callback runs.
void Enhance_25_Skill::OnFieldGone() const
{
    // A newer field covers the same ground, and keeps its hold.
    if (latestField && latestField->IsActive())
        return;
    // Release is called on whoever is found, whether or not they hold the buffs.
    for (const Ref<BaseEnemy>& enemy : FieldEnemiesWithin(ShotPlan::PastTheField))
        Release(*enemy);
}

void Enhance_25_Effect::SetChildTriggerEvent(const EnemyAction& enterAction)
{
    const Vec2 fortress = FortressPosition();
    // Each stone keeps the distance at which it was placed: one 3 units out starts its orbit at 3.
    for (RotateAndMoveAway* stone : GetObject().GetComponentsInChildren<RotateAndMoveAway>())
        stone->Initialize()
            .SetCenterPoint(fortress)
            .SetRotateSpeed(0)
            .SetStartDistance(Distance(stone->GetObject().Position(), fortress))
            .SetAwayRotateSpeed(OrbitDegreesPerSecond)
            .SetHitAction(enterAction)
            .Activate();
}
