#pragma once

#include "battle/combat/CombatObject.h"

/// The keep that the heroes defend. Its health and defence are the sums of theirs. What it keeps
/// is the damage taken, so a change of party or of stats moves its health by the difference.
class Fortress : public CombatObject {
public:
    void Initialize() override;
    void RefreshStat() override;
    /// Clamps the value. At 0 during play the fortress falls.
    void SetHp(const BigInt& value) override;
    /// Counts also while play is stopped, and gives the whole damage.
    BigInt RecieveDamage(
        const S::StatInfo& sender, float skillDamage, bool isEnhanceSkill) override;

    void FullRecoveryHp();
    void Recovery(const BigInt& amount);
    /// Heals that percentage of its maximum.
    void Recovery(float percent);

    const BigInt& MaxHp() const { return maxHp; }
    /// Damage since the last full recovery, less healing.
    const BigInt& TotalDamaged() const { return totalDamaged; }
    /// All damage since the scene began.
    const BigInt& AmountOfDamageReceived() const { return amountOfDamageReceived; }
    /// The box round its wall.
    Rect GetBounds() const;

    /// Sizes the ring that shows the common attack range.
    virtual void ShareingAttackZoneRefresh();
    /// Inactive until the growth menu shows it; null before the first refresh.
    Object* GetShareingAttackZone() const { return shareingAttackZone.Get(); }

protected:
    /// The part of a refresh that needs no player records.
    void SumPartyStats();
    /// Its health reached 0 during play.
    virtual void OnFallen();

private:
    BigInt HpLeft() const;

    BigInt maxHp;
    BigInt totalDamaged;
    BigInt amountOfDamageReceived;
    Ref<Object> shareingAttackZone;
};
