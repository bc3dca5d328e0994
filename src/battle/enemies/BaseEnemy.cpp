/*
 * Drives one pooled enemy through a life. The setters choose its row, level and balance and must
 * come before Initialize, which computes the stats from them and readies movement and attack.
 * Update then halts, moves or attacks according to EnemyState. Hits go through RecieveDamage into
 * CombatObject, which calls back into SetHp and OnDamaged. The hit that empties the health makes
 * SetHp report the death and sign the enemy off, and LeaveField strips what the life left on it.
 */
#include "battle/enemies/BaseEnemy.h"

#include "battle/BattleEvents.h"
#include "battle/dungeon/DungeonController.h"
#include "battle/dungeon/DungeonManager.h"
#include "battle/enemies/EnemyAttack.h"
#include "battle/enemies/EnemyMovement.h"
#include "battle/heroes/BaseCharacter.h"
#include "battle/managers/EnemyManager.h"
#include "battle/managers/InGameManager.h"
#include "battle/managers/StageManager.h"
#include "battle/stage/StageController.h"
#include "core/resources/PassingEffect.h"
#include "core/resources/Pool.h"
#include "core/resources/PoolManager.h"
#include "core/sound/SoundManager.h"
#include "core/system/Fixed.h"
#include "core/util/MathUtility.h"
#include "data/Tables.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/graphics/WorldView.h"
#include "engine/scene/DataReader.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerTrackingInformation.h"
#include "player/rules/QuestUtility.h"

namespace {

constexpr int NeutralBalance = 100;
constexpr int MostKillEffects = 100;

// The fraction is a share, not a percentage: 0.25 turns 200 into 250.
BigInt Grown(const BigInt& value, float fraction)
{
    return value + MathUtility::Multiply(value, fraction);
}

void CountKill()
{
    Quest::Utility::Tracking(E::QuestClearType::monster_kill, 1);
    Quest::Utility::GuideTracking(E::QuestClearType::monster_kill, 1, false);
    for (auto& [type, buff] : PlayerUtil::GetPlayerTracking().adsBuffDict)
        buff.Tracking();
}

// The event goes out in both modes. Outside a dungeon the stage controller is told only if a
// StageManager exists, so a boss can also fall in a battle that has no stage loop.
void WinBossFight()
{
    Log::Info("Boss Clear!");
    BattleEvents::Instance().bossDefeated.Emit();
    if (InGameManager::Instance().IsDungeon)
        DungeonManager::Instance().GetDungeonController().DungeonClear(
            DungeonController::Ending::Won);
    else if (StageManager::HasInstance())
        StageManager::Instance().GetStageController().EndBoss();
}

} // namespace

void BaseEnemy::Read(const DataReader& reader)
{
    IsBoss = reader["boss"].Bool(false);
}

// The template has to carry all three, since Initialize and Update use them directly.
void BaseEnemy::Awake()
{
    animator = GetObject().GetComponentInChildren<Animator>();
    enemyMovement = GetComponent<EnemyMovement>();
    enemyAttack = GetComponent<EnemyAttack>();
}

BaseEnemy& BaseEnemy::SetIndex(std::string key)
{
    // The row is looked up before the key is moved away, because the moved string can no longer be
    // relied on.
    data = &DataManager::Require<EnemyInformation>(key);
    index = std::move(key);
    return *this;
}

BaseEnemy& BaseEnemy::SetLevel(float value)
{
    level = value;
    return *this;
}

BaseEnemy& BaseEnemy::SetBalanceHp(int value)
{
    // Kept as the distance from neutral, in percent: 130 becomes 30 and 100 becomes 0. Negative
    // input counts as 0 and becomes -100, which takes away the whole value.
    balanceHp = std::max(value, 0) - NeutralBalance;
    return *this;
}

BaseEnemy& BaseEnemy::SetBalanceAtk(int value)
{
    balanceAtk = std::max(value, 0) - NeutralBalance;
    return *this;
}

void BaseEnemy::Initialize()
{
    // Comes first because it drops the buffs of the last life, which RefreshStat would otherwise
    // work into the new stats.
    CombatObject::Initialize();
    EnemyState = State::Move;
    attack_speed = GetEnemyData().atk_speed;
    RefreshStat();
    // Written directly, which skips the death check in SetHp.
    hp = stat.hp;
    enemyMovement->Allocate();
    enemyAttack->Allocate();
}

void BaseEnemy::RefreshStat()
{
    using enum E::BuffType;
    const EnemyInformation& row = GetEnemyData();
    // Level 1 is the row as it stands, and further levels add their delta without compounding: a
    // delta of 0.1 at level 5 gives 1 + 4 * 0.1 = 1.4 times the value.
    const float levels = level - 1;

    // The balance comes before the level for attack, and after it for health.
    const BigInt attack =
        Grown(Grown(row.atk, static_cast<float>(balanceAtk) * 0.01f), levels * row.atk_delta);
    const BigInt health =
        Grown(Grown(row.hp, levels * row.hp_delta), static_cast<float>(balanceHp) * 0.01f);
    // Here hp is the full health. The current health is a separate field that stays as it is, so a
    // refresh caused by a buff in mid-fight does not heal.
    stat = {.ownerType = E::OwnerType::Enemy,
        .hp = health,
        .max_hp = health,
        .attack = Buffed(attack, Inc_Attack, Dec_Attack),
        .defence = Buffed(Grown(row.def, levels * row.def_delta), Inc_Defence, Dec_Defence),
        .critical_chance = row.critical_chance,
        .critical_damage = row.critical_damage_per};
    // The speed lives on the movement component, not in the stats, so a slowing buff takes effect
    // only through this assignment.
    enemyMovement->moveSpeed = Buffed(row.move_speed, Inc_MoveSpeed, Dec_MoveSpeed);
}

void BaseEnemy::Update()
{
    if (!InGameManager::IsGamePlay()) {
        enemyMovement->Halt();
        return;
    }
    if (CheckBuff(E::BuffType::Stun) || CheckBuff(E::BuffType::Holding)) {
        animator->speed = 0;
        enemyMovement->Halt();
        return;
    }
    // Set again on each update that gets this far, because nothing else here restarts the
    // animation when a stun or hold ends.
    animator->speed = 1;
    if (EnemyState == State::Attack) {
        enemyMovement->Halt();
        enemyAttack->Attack();
    } else if (EnemyState == State::Move) {
        enemyMovement->Movement();
    }
}

BigInt BaseEnemy::RecieveDamage(const S::StatInfo& sender, float skillDamage, bool isEnhanceSkill)
{
    // Late shots and damage ticks on a dead enemy give 0, so they add nothing to a hero's total.
    if (!InGameManager::IsGamePlay() || !IsAlive())
        return 0;

    // The bonuses add to the percentage and do not multiply it: a skill of 200 with
    // skill_additive_damage 50 hits for 250 percent of attack. A plain shot stays at 0, which
    // DamageCalculator takes as the attack itself.
    float percent = skillDamage;
    if (isEnhanceSkill)
        percent += sender.enhance_additive_damage;
    else if (skillDamage > 0)
        percent += sender.skill_additive_damage;
    if (percent <= 0)
        SoundManager::Instance().PlayOneShot("Mon_Attacked_Normal");

    // The bonus is already in the percentage, so the flag goes on as false.
    if (!IsBoss)
        return CombatObject::RecieveDamage(sender, percent, false);
    // A copy with a higher attack, which raises the base damage and the critical share and also
    // weakens the effect of the boss's defence. With boss_additive_damage 20, an attack of 100
    // counts as 120 in all three.
    S::StatInfo againstBoss = sender;
    againstBoss.attack = Grown(sender.attack, sender.boss_additive_damage * 0.01f);
    return CombatObject::RecieveDamage(againstBoss, percent, false);
}

void BaseEnemy::OnDamaged(const BigInt& totalDamage, bool isCritical)
{
    // Stopped first, so that two flashes never write the colour in turn.
    hitFlash.Stop();
    // SetHp has already run, so empty health means that this hit killed, and no flash is started
    // on an enemy that has been signed off.
    if (hp <= 0)
        SpawnPassingEffect(IsBoss ? "VFX_Kill_Boss" : "VFX_Kill", MostKillEffects, Center());
    else if (WorldView::Current().IsSeen())
        hitFlash = StartRoutine(CoHit());
    else // the flash would be over before anyone could see it
        renderer->flash = Color::Black;
    BattleEvents::Instance().enemyDamaged.Emit(*this, totalDamage, isCritical);
}

void BaseEnemy::SetHp(const BigInt& value)
{
    // Needs the health from before the change, so that another call at 0 does not count the same
    // death twice.
    const bool dies = isOnField && hp > 0 && value <= 0;
    hp = std::max(value, BigInt());
    if (!dies)
        return;
    // Listeners to the death event hear of it before the enemy is signed off.
    OnDeath();
    EnemyManager::Instance().SignDownEnemy(*this);
}

void BaseEnemy::OnDeath()
{
    if (IsBoss)
        WinBossFight();
    else
        CountKill();
    EnemyManager::Instance().EnemyDeathEvent.Emit();
}

void BaseEnemy::LeaveField()
{
    // Cleared first, so that no change of health during the clean-up can count as a death.
    isOnField = false;
    ClearBuffs();
    // The field is emptied as the bar goes back, so the next life does not hold on to a bar that
    // may be serving another enemy.
    PoolManager::Instance().Despawn(std::exchange(hpBar, nullptr));

    // What skills have hung on it would show again on its next life.
    std::vector<Ref<Object>> attached;
    // Collected first and returned afterwards, since returning an effect may change the list of
    // children being walked. The enemy's own parts, which belong to no pool, stay.
    for (const auto& child : GetObject().Children())
        if (Pool::Of(*child))
            attached.emplace_back(*child);
    for (const Ref<Object>& effect : attached)
        PoolManager::Instance().Despawn(effect);
}

// The stats are a copy from the moment of casting, so later changes to the hero do not alter the
// ticks. The hero is held by Ref because it may be gone before the last one.
Routine BaseEnemy::CoDotDeal(Ref<BaseCharacter> sender, S::StatInfo senderStat, float skillDamage,
    float duration, float interval)
{
    // The first hit lands after one interval. A duration of 3 at 0.5 gives 6 hits, and 1 at 0.4
    // gives 2.5, which lets ticks 0, 1 and 2 through, so 3 hits. An interval of 0 or less gives
    // none.
    const float hitCount = interval > 0 ? duration / interval : 0;
    for (int tick = 0; static_cast<float>(tick) < hitCount && IsAlive(); ++tick) {
        co_await Fixed::WaitForSeconds(interval);
        // The enemy may have died during the wait, in which case this gives 0 and the loop ends at
        // its next check.
        const BigInt dealt = RecieveDamage(senderStat, skillDamage, false);
        if (sender)
            sender->AdditiveTotalDeal(dealt);
    }
}

void BaseEnemy::NuckBack(Vec2 direction, float distance)
{
    if (IsAlive())
        enemyMovement->NuckBack(direction, distance);
}
