/*
 * Moves a shot in a straight line and passes the enemies it touches to a callback. The setters
 * describe the flight, Initialize allows hits, Update moves the shot and checks its range, and
 * OnTriggerEnter handles contact. Despawning by range or by hit leads to disabling, which disarms
 * it for its next use. Owner, callback, centre and range are kept, so each launch has to set its
 * own.
 */
#include "skills/projectiles/Projectile.h"

#include "battle/heroes/BaseCharacter.h"
#include "core/resources/PassingEffect.h"
#include "core/system/GameState.h"
#include "engine/animation/Keyframes.h"
#include "engine/scene/Clock.h"
#include "engine/scene/DataReader.h"
#include "skills/effects/Effects.h"

using namespace Skill::Utility;

Projectile& Projectile::SetOwner(BaseCharacter& hero)
{
    owner = Ref(hero).AnyLife();
    return *this;
}

Projectile& Projectile::SetAttackRange(float distance)
{
    attack_range = distance;
    return *this;
}

Projectile& Projectile::SetMoveSpeed(float speed)
{
    move_speed = speed;
    return *this;
}

Projectile& Projectile::SetDamageAction(EnemyAction action)
{
    damageAction = std::move(action);
    return *this;
}

Projectile& Projectile::SetHitDespawn(bool value)
{
    hitDespawn = value;
    return *this;
}

Projectile& Projectile::SetUseFortressCenter(bool value)
{
    // When false this reads the owner's muzzle, so SetOwner must have been called before.
    center = value ? FortressPosition() : owner->GetMuzzle();
    return *this;
}

Projectile& Projectile::SetCenter(Vec2 point)
{
    center = point;
    return *this;
}

Projectile& Projectile::SetDirection(Vec2 value)
{
    direction = value;
    return *this;
}

void Projectile::LaunchNormalShot(BaseCharacter& hero, Vec2 aim, OnHit onHit)
{
    // A normal shot sets no direction, so this rotation alone decides where it flies. Its speed
    // also stays as it was.
    GetObject().SetRotation(RotationToward(aim));
    SetOwner(hero)
        .SetAttackRange(hero.GetAttackRange())
        .SetDamageAction(std::move(onHit))
        .SetHitDespawn(true)
        .SetUseFortressCenter(true)
        .Initialize();
}

void Projectile::Read(const DataReader& data)
{
    move_speed = data["speed"].Float(move_speed);
    isFlip = data["flip"].Bool(isFlip);
    hitEffect = data["hitEffect"].String(hitEffect);
}

void Projectile::Update()
{
    if (!GameState::IsGamePlay())
        return;
    Object& shot = GetObject();
    const float step = move_speed * Clock::Current().DeltaTime() * GameState::GameSpeed();
    const Vec2 position = shot.Position() + direction.value_or(UpAxis(shot)) * step;
    shot.SetPosition(position);
    if (isFlip && owner) {
        const Vec2 scale = shot.LocalScale();
        // Only the sign of the width changes: negative left of the owner, positive right of it.
        shot.SetLocalScale({std::copysign(scale.x, position.x - owner->Position().x), scale.y});
    }
    // Measures from the centre, not from the start. A shot that starts 2 units out and flies
    // straight away with a range of 10 covers only 8.
    if (Distance(center, position) >= attack_range)
        Despawn(shot);
}

void Projectile::OnDisable()
{
    canDamaged = false;
    // Without this a reused shot would keep its old heading and ignore its rotation.
    direction.reset();
}

void Projectile::OnTriggerEnter(Collider& other)
{
    BaseEnemy* enemy = EnemyOf(other);
    if (!canDamaged || !enemy || !owner || HasFortressFallen())
        return;
    // Halfway between shot and enemy: with x at 2 and 3, the effect appears at 2.5.
    ShowHit(Lerp(GetObject().Position(), enemy->Center(), 0.5f));
    if (damageAction)
        damageAction(*enemy);
    if (hitDespawn)
        Despawn(GetObject());
}

void Projectile::ShowHit(Vec2 point) const
{
    constexpr int MostHitEffects = 30;
    if (hitEffect.empty())
        return;
    const Ref<Object> effect = SpawnPassingEffect(hitEffect, MostHitEffects, point);
    // The tint is copied only if the effect was spawned and the shot has Keyframes itself.
    if (const auto* tint = GetComponent<Keyframes>(); effect && tint)
        ComponentOf<Keyframes>(*effect).color = tint->color;
}
