/*
 * Builds a row of flames under one wide trigger and starts a burn on enemies that enter it. The
 * setters must run before the first contact, which reads their values. The burn is a routine on
 * the enemy with its own copies of hero and damage, so the wall keeps its list only to remove the
 * tint when disabled.
 */
#include "skills/areas/FireWallElement.h"

#include "battle/heroes/BaseCharacter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "skills/effects/Effects.h"
#include "skills/framework/Ticks.h"

using namespace Skill::Utility;

FireWallElement& FireWallElement::SetOwner(BaseCharacter& hero)
{
    owner = Ref(hero).AnyLife();
    return *this;
}

FireWallElement& FireWallElement::SetHitCount(int count)
{
    hitCount = count;
    return *this;
}

FireWallElement& FireWallElement::SetDotDeal(float percent)
{
    dotDeal = percent;
    return *this;
}

FireWallElement& FireWallElement::SetDotInterval(float seconds)
{
    interval = seconds;
    return *this;
}

void FireWallElement::Initialize(int amount, Vec2 position, float rotation)
{
    // The flag is set as it is tested, so a reused wall moves without gaining a second collider
    // and row.
    if (!std::exchange(isInit, true))
        BuildRow(amount);
    GetObject().Teleport(position);
    GetObject().SetRotation(rotation);
}

void FireWallElement::Read(const DataReader& data)
{
    sourceEffect = data["sourceEffect"].String();
}

void FireWallElement::OnDisable()
{
    for (const Ref<BaseEnemy>& enemy : std::exchange(dotTargetList, {}))
        if (CheckActiveEnemy(enemy))
            SetBurnTint(*enemy, false);
}

void FireWallElement::OnTriggerEnter(Collider& other)
{
    BaseEnemy* enemy = EnemyOf(other);
    if (!owner || !enemy || enemy->CheckBuff(E::BuffType::DotDamage))
        return;
    // The buff lasts as long as the ticks: 5 hits at 0.5 seconds give 2.5 seconds.
    const float duration = interval * static_cast<float>(hitCount);
    enemy->AddBuff(E::BuffType::DotDamage, *owner, duration, dotDeal);
    dotTargetList.emplace_back(enemy);
    enemy->StartRoutine(TickThenWait(hitCount, interval, [enemy, hero = owner, damage = dotDeal] {
        if (hero && enemy->IsAlive())
            hero->Strike(*enemy, damage, true);
    }));
    if (enemy->IsAlive())
        SetBurnTint(*enemy, true);
}

void FireWallElement::BuildRow(int amount)
{
    constexpr float Spacing = 0.5f;
    constexpr float Depth = 1;
    GetObject()
        .AddComponent<Collider>()
        .SetTrigger(true)
        .SetBox({static_cast<float>(amount) * Spacing, Depth})
        .SetOffset({0, Depth / 2});
    for (int i = 0; i < amount; ++i) {
        // Places alternate around the middle: 0, 1, 2, 3, 4 become 0, 1, -1, 2, -2. An even amount
        // reaches one place further on the positive side.
        const int place = i % 2 == 1 ? (i + 1) / 2 : -i / 2;
        Templates::Current()
            .Instantiate(sourceEffect, GetObject())
            .SetLocalPosition({static_cast<float>(place) * Spacing, Depth / 2});
    }
}
