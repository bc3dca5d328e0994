#pragma once

#include "battle/combat/CombatObject.h"
#include "battle/heroes/HeroSkills.h"
#include "engine/base/Signal.h"

class Animator;
class BaseEnemy;
struct CharacterInformation;
struct CharacterListInformation;
struct HeroBuffs;
struct HeroStats;

/// A hero on the fortress. It never moves and is never hit. When its attack timer is full and an
/// enemy is in range it swings, and the swing's "atk" event fires its active skill, else its
/// enhance skill, else a normal shot.
class BaseCharacter : public CombatObject {
public:
    enum class State { Idle, Attack };

    /// The guide quest level from which the damage meter counts.
    static constexpr int DamageMeterGuideLevel = 23;

    BaseCharacter& SetCharacterIndex(std::string key);
    const std::string& GetCharacterIndex() const { return characterIndex; }
    const CharacterListInformation& GetCharacterData() const;
    CharacterInformation& GetPlayerCharacterInformation() const;

    void Initialize() override;
    void RefreshStat() override;
    virtual int GetGrade() const;
    /// The value of the passive of grade `number` + 1; 0 when the hero lacks it.
    virtual float GetPassiveValue(int number) const;

    const BigInt& GetHp() const { return stat.hp; }
    const BigInt& GetDef() const { return stat.defence; }
    const BigInt& GetCombatPower() const { return combatPower; }
    /// Measured from the fortress.
    float GetAttackRange() const { return attack_range; }
    void SetAttackRange(float value) { attack_range = value; }
    /// Attacks a second.
    float GetAttackSpeed() const { return attack_speed; }
    void SetAttackSpeed(float value) { attack_speed = value; }

    /// Where its shots start.
    Vec2 GetMuzzle() const;
    Animator& GetAnimator() const { return *animator; }
    /// Null for a hero whose template has none.
    HeroActiveSkill* GetActiveSkill() const { return activeSkill; }
    HeroSkill* GetEnhanceSkill() const { return enhanceSkill; }
    /// Those of the two that it has, the active one first.
    std::vector<HeroSkill*> Skills() const;

    /// Aims the next swing.
    BaseCharacter& SetTargetCenter(Vec2 point);
    /// Turns to the aim point and swings.
    void OnAttack();
    /// Asks for one swing for the active skill; more requests are ignored until it has fired.
    void ActiveSkillActivate();
    void DisableSkillRange();

    /// Hits the enemy with this hero's stats as they are now, and counts the damage.
    BigInt Strike(BaseEnemy& enemy, float skillDamage, bool isEnhanceSkill);
    virtual void AdditiveTotalDeal(const BigInt& value);
    const BigInt& GetTotalDeal() const { return totalDeal; }
    void ResetTotalDeal() { totalDeal = 0; }

    /// Of the living enemies in range of the fortress, the one nearest to the hero; or null.
    BaseEnemy* FindNearestTarget() const;
    float GetDistance(bool useFortressCenter, const BaseEnemy& enemy) const;

    void Awake() override;
    void Update() override;

    /// Raised at every normal shot.
    Signal<> AttackAction;

protected:
    virtual void Setup();
    /// One frame of the attack timer, which advances by `gameSeconds`.
    void StepAttack(float gameSeconds);
    virtual void CreateProjectile(Vec2 enemyCenter);
    void FireShot(const std::string& templateName, Vec2 enemyCenter, HeroShot::OnHit onHit);
    HeroBuffs CurrentBuffs() const;
    /// The last steps of a stat refresh: takes the combat power, applies the buffs and heals it.
    void AdoptStats(HeroStats stats, const HeroBuffs& buffs);

    State state = State::Idle;
    std::string characterIndex;
    float attack_range = 0;
    float attack_speed = 0;
    BigInt combatPower;

private:
    void RefreshCoolDownCuts();
    void OnAtkEvent();
    void ForgetFallenTarget();
    void Flip();

    bool canAttack = false;
    bool canActiveSkill = true;
    bool stopNormalAttack = false;
    bool isWindingUp = false;
    float attackSpeedCheckTime = 0;
    Ref<BaseEnemy> preTarget;
    Vec2 targetCenter;
    BigInt totalDeal;
    Animator* animator = nullptr;
    HeroActiveSkill* activeSkill = nullptr;
    HeroSkill* enhanceSkill = nullptr;
};
