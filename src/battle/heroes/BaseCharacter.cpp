/*
 * Runs a hero's attack as a loop between a timer and an animation. Update fills the timer; once it
 * is full and an enemy is in range, the state turns to Attack and the next frame starts the clip.
 * The clip's "atk" event then chooses what to fire and returns the hero to Idle. A normal shot
 * comes back through its hit callback to Strike, which deals and counts the damage.
 * ActiveSkillActivate enters the same path at the swing, without waiting for the timer.
 */
#include "battle/heroes/BaseCharacter.h"

#include "battle/enemies/BaseEnemy.h"
#include "battle/managers/EnemyManager.h"
#include "battle/managers/FortressManager.h"
#include "battle/managers/InGameManager.h"
#include "core/resources/PoolManager.h"
#include "data/Tables.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"

#include <algorithm>

void BaseCharacter::Awake()
{
    animator = GetObject().GetComponentInChildren<Animator>();
    animator->layer = SortingLayer::Overlay; // no pile of effects may hide a hero
    // Firing hangs on the clip's event, so a swing whose event does not arrive fires nothing and
    // leaves the state unchanged.
    animator->onEvent.Subscribe(this, [this](const std::string& event) {
        if (event == "atk")
            OnAtkEvent();
    });
}

BaseCharacter& BaseCharacter::SetCharacterIndex(std::string key)
{
    // Needed before Initialize, whose stat refresh looks the hero up by this key.
    characterIndex = std::move(key);
    return *this;
}

const CharacterListInformation& BaseCharacter::GetCharacterData() const
{
    return DataManager::Require<CharacterListInformation>(characterIndex);
}

CharacterInformation& BaseCharacter::GetPlayerCharacterInformation() const
{
    return PlayerUtil::GetPlayerCharacter().characterDict.at(characterIndex);
}

void BaseCharacter::Initialize()
{
    CombatObject::Initialize();
    totalDeal = 0;
    // Drops the listeners of the last time on the field. It must stay ahead of Setup, where the
    // skills may subscribe again.
    AttackAction.Clear();
    activeSkill = GetObject().GetComponentInChildren<HeroActiveSkill>();
    enhanceSkill = nullptr;
    // The active skill is a HeroSkill as well and turns up in this search, so it is skipped; the
    // first other one is taken.
    for (HeroSkill* skill : GetObject().GetComponentsInChildren<HeroSkill>())
        if (skill != activeSkill && !enhanceSkill)
            enhanceSkill = skill;
    canActiveSkill = true;
    isWindingUp = false;
    Setup();
}

void BaseCharacter::Setup()
{
    // The stat refresh hands the active skill its cool-down cuts, so the skills are initialised
    // before it.
    for (HeroSkill* skill : Skills())
        skill->Initialize(*this);
    RefreshStat();
    state = State::Idle;
}

std::vector<HeroSkill*> BaseCharacter::Skills() const
{
    std::vector<HeroSkill*> skills{activeSkill, enhanceSkill};
    std::erase(skills, nullptr);
    return skills;
}

void BaseCharacter::DisableSkillRange()
{
    for (HeroSkill* skill : Skills())
        skill->DisableSkillRange();
}

Vec2 BaseCharacter::GetMuzzle() const
{
    return animator->Marker("muzzle");
}

BaseCharacter& BaseCharacter::SetTargetCenter(Vec2 point)
{
    targetCenter = point;
    return *this;
}

void BaseCharacter::Update()
{
    if (InGameManager::IsGamePlay())
        StepAttack(InGameManager::GameDeltaTime());
}

void BaseCharacter::StepAttack(float gameSeconds)
{
    stopNormalAttack = activeSkill && activeSkill->GetOwnerNormalAttackStop();
    ForgetFallenTarget();

    // Starts the swing once, then waits here for the event. The timer does not fill meanwhile.
    if (state == State::Attack) {
        if (canAttack)
            OnAttack();
        return;
    }
    // A speed of 2 needs half a second. A speed of 0 or less never fills the timer, and testing it
    // first avoids dividing by zero. A running cast stops the filling but does not empty the
    // timer.
    if (attack_speed <= 0 || attackSpeedCheckTime < 1 / attack_speed) {
        if (!stopNormalAttack)
            attackSpeedCheckTime += gameSeconds;
        return;
    }

    // Without an enemy in range the timer stays full, so the hero swings as soon as one arrives.
    BaseEnemy* nearest = FindNearestTarget();
    if (!nearest)
        return;
    // The hero keeps to its living target even when another enemy is nearer; the nearest one only
    // replaces a lost target.
    if (!preTarget)
        preTarget = nearest;
    targetCenter = preTarget->Center();
    canAttack = true;
    state = State::Attack;
}

void BaseCharacter::ForgetFallenTarget()
{
    if (!BaseEnemy::IsAlive(preTarget))
        preTarget = nullptr;
}

void BaseCharacter::ActiveSkillActivate()
{
    // Spends the request. OnAtkEvent grants the next one when the active skill really fires.
    if (std::exchange(canActiveSkill, false))
        OnAttack();
}

void BaseCharacter::OnAttack()
{
    // Resetting both here means a swing asked for by the skill also uses up a pending normal one.
    attackSpeedCheckTime = 0;
    canAttack = false;
    // Starting the clip over during its wind-up would put its event off, perhaps for ever.
    if (!std::exchange(isWindingUp, true) || animator->ClipName() != "atk")
        animator->Play("atk");
    Flip();
}

void BaseCharacter::Flip()
{
    const Vec2 scale = GetObject().LocalScale();
    // Built from the absolute width, so repeated calls do not flip back and forth. With a scale of
    // -1.2 and the aim to the right, x becomes 1.2.
    const float width = std::abs(scale.x);
    GetObject().SetLocalScale({targetCenter.x > Position().x ? width : -width, scale.y});
}

void BaseCharacter::OnAtkEvent()
{
    // Reset before the choice, so each early return below leaves the hero ready for its next
    // swing.
    isWindingUp = false;
    attackSpeedCheckTime = 0;
    state = State::Idle;

    if (activeSkill && activeSkill->CanActive()) {
        activeSkill->Activate();
        canActiveSkill = true;
        return;
    }
    // A cast in progress swallows the swing: neither the enhance skill nor a shot follows.
    if (stopNormalAttack)
        return;
    if (enhanceSkill && enhanceSkill->CanActive()) {
        enhanceSkill->Activate();
        return;
    }
    // The target may have died during the wind-up. The shot goes to the point aimed at, not to
    // where the enemy has moved since.
    ForgetFallenTarget();
    if (preTarget) {
        AttackAction.Emit();
        CreateProjectile(targetCenter);
    }
}

BaseEnemy* BaseCharacter::FindNearestTarget() const
{
    const Vec2 fortress = FortressManager::Instance().GetPosition();
    const Vec2 center = Center();
    BaseEnemy* nearest = nullptr;
    float nearestDistance = 0;
    for (BaseEnemy* enemy : EnemyManager::Instance().GetFieldEnemys()) {
        const Vec2 point = enemy->RangePoint();
        // Range is measured from the fortress, nearness from the hero. With a range of 5, an enemy
        // 5.1 from the fortress is left out even if it is the closest to the hero. On a tie the
        // earlier in the list wins.
        if (Distance(fortress, point) > attack_range || !enemy->IsAlive())
            continue;
        if (const float distance = Distance(center, point);
            !nearest || distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

float BaseCharacter::GetDistance(bool useFortressCenter, const BaseEnemy& enemy) const
{
    const Vec2 start = useFortressCenter ? FortressManager::Instance().GetPosition() : Center();
    return Distance(start, enemy.RangePoint());
}

void BaseCharacter::CreateProjectile(Vec2 enemyCenter)
{
    // The shot may outlive the hero, so it holds a Ref and its hit does nothing once the hero is
    // gone.
    FireShot(GetCharacterData().prefab_weapon, enemyCenter, [self = Ref(*this)](BaseEnemy& enemy) {
        if (self)
            self->Strike(enemy, 0, false);
    });
}

void BaseCharacter::FireShot(
    const std::string& templateName, Vec2 enemyCenter, HeroShot::OnHit onHit)
{
    const Vec2 muzzle = GetMuzzle();
    const Ref<Object> object = PoolManager::Instance().Spawn(templateName, muzzle);
    // Covers both a failed spawn and a template without a shot component. The direction runs from
    // the muzzle, not from the hero's centre.
    if (auto* shot = object ? object->GetComponent<HeroShot>() : nullptr)
        shot->LaunchNormalShot(*this, (enemyCenter - muzzle).Normalized(), std::move(onHit));
    else
        Log::Error("The template {} is no shot", templateName);
}

BigInt BaseCharacter::Strike(BaseEnemy& enemy, float skillDamage, bool isEnhanceSkill)
{
    // The kill may refresh this hero in the middle of the hit.
    const S::StatInfo statAtHit = stat;
    BigInt dealt = enemy.RecieveDamage(statAtHit, skillDamage, isEnhanceSkill);
    AdditiveTotalDeal(dealt);
    return dealt;
}

void BaseCharacter::AdditiveTotalDeal(const BigInt& value)
{
    // Gates the meter only; Strike returns the damage at any level.
    if (PlayerUtil::GetPlayerInformation().guide_quest_level >= DamageMeterGuideLevel)
        totalDeal += value;
}
