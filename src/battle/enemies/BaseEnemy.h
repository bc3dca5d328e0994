#pragma once

#include "battle/combat/CombatObject.h"

class Animator;
class BaseCharacter;
class DataReader;
class EnemyAttack;
class EnemyMovement;
struct EnemyInformation;

/// An enemy or boss: it walks to the fortress and strikes it. It dies inside `RecieveDamage`, which
/// takes it off the field and back to its pool at once. So whoever keeps one holds a `Ref` and asks
/// `IsAlive`, and whoever hits many walks a copy of the list.
class BaseEnemy : public CombatObject {
public:
    enum class State { Idle, Move, Attack };

    /// False as well for a handle that is empty, or whose enemy has begun a new life.
    static bool IsAlive(const Ref<BaseEnemy>& enemy) { return enemy && enemy->IsAlive(); }
    /// On the field, with health left.
    bool IsAlive() const { return GetObject().IsActive() && hp.Sign() > 0; }

    BaseEnemy& SetIndex(std::string key);
    BaseEnemy& SetLevel(float value);
    /// A balance of 100 changes nothing, and 150 adds a half.
    BaseEnemy& SetBalanceHp(int value);
    BaseEnemy& SetBalanceAtk(int value);
    virtual const EnemyInformation& GetEnemyData() const { return *data; }

    void Initialize() override;
    void RefreshStat() override;
    void SetHp(const BigInt& value) override;
    const BigInt& MaxHp() const { return stat.max_hp; }
    BigInt RecieveDamage(
        const S::StatInfo& sender, float skillDamage, bool isEnhanceSkill) override;
    /// Hits once after each interval, until the duration is used up. Start it on the enemy.
    Routine CoDotDeal(Ref<BaseCharacter> sender, S::StatInfo senderStat, float skillDamage,
        float duration, float interval);
    /// Does nothing to a dead enemy.
    void NuckBack(Vec2 direction, float distance);

    /// The point from which its distances are measured: a boss's feet, or anyone else's centre.
    Vec2 RangePoint() const { return IsBoss ? Position() : Center(); }
    /// Strikes a second.
    float GetAttackSpeed() const { return attack_speed; }
    Animator& GetAnimator() const { return *animator; }

    /// Keys: "boss" (false).
    void Read(const DataReader& reader);
    void Awake() override;
    void Update() override;

    State EnemyState = State::Idle;
    bool IsBoss = false;
    /// The pooled bar that the HUD shows over it; it goes back when the enemy leaves the field.
    Ref<Object> hpBar;

protected:
    void OnDamaged(const BigInt& totalDamage, bool isCritical) override;
    float AttachedEffectScale() const override { return IsBoss ? 3 : 1; }
    /// Counts the kill or ends the boss fight, just before the enemy leaves the field.
    virtual void OnDeath();

    std::string index;
    float level = 1;
    int balanceHp = 0;  ///< Percent added.
    int balanceAtk = 0; ///< Percent added.

private:
    friend class EnemyManager;

    void LeaveField();

    const EnemyInformation* data = nullptr;
    bool isOnField = false;
    float attack_speed = 0;
    RoutineHandle hitFlash;
    Animator* animator = nullptr;
    EnemyMovement* enemyMovement = nullptr;
    EnemyAttack* enemyAttack = nullptr;
};
