#pragma once

#include "battle/combat/Buffs.h"
#include "core/types/S.h"
#include "engine/base/Rect.h"
#include "engine/scene/Object.h"

#include <map>
#include <string_view>
#include <vector>

class Drawable;

/// Whatever takes part in a fight: a hero, an enemy or the fortress. It has health, stats and
/// buffs, and takes every hit through `RecieveDamage`. An attacker hands over its stats, never
/// itself.
class CombatObject : public Component {
public:
    /// Starts a new life. It runs again each time the object comes out of its pool.
    virtual void Initialize();

    const BigInt& Hp() const { return hp; }
    virtual void SetHp(const BigInt& value) { hp = value; }
    const S::StatInfo& Stat() const { return stat; }
    /// Rebuilds the stats from scratch.
    virtual void RefreshStat() = 0;

    /// Applies one hit and gives the health it removed. `skillDamage` is a percentage of attack,
    /// or 0 for a plain shot.
    virtual BigInt RecieveDamage(const S::StatInfo& sender, float skillDamage, bool isEnhanceSkill);

    Vec2 Position() const { return GetObject().Position(); }
    Vec2 Center() const { return Position() + Vec2{0, centerHeight}; }
    Vec2 Top() const { return Position() + Vec2{0, topHeight}; }
    Rect Bounds() const;

    /// Lasts `duration` game seconds. Buffs of one kind add up across keys, and the same key
    /// replaces the value and restarts the time. Without a key each sender has its own.
    void AddBuff(E::BuffType type, const CombatObject& sender, float duration, float value,
        std::string_view key = {});
    void RemoveBuff(E::BuffType type, std::string_view key);
    /// The key that `AddBuff` uses when it is given none.
    static std::string DefaultBuffKey(E::BuffType type, const CombatObject& sender);
    bool CheckBuff(E::BuffType type) const;
    float GetBuffValue(E::BuffType type) const;
    /// How far one kind outweighs its opposite, in percent.
    float NetBuffValue(E::BuffType raising, E::BuffType lowering) const;
    /// Drops every buff and returns their effects, without a stat refresh.
    void ClearBuffs();

protected:
    /// `totalDamage` is the whole hit, even where it exceeded the health that was left.
    virtual void OnDamaged(const BigInt& /*totalDamage*/, bool /*isCritical*/) {}
    virtual float AttachedEffectScale() const { return 1; }

    /// What is left of a hit after the barrier and the damage modifiers.
    BigInt AfterDamageBuffs(BigInt damage) const;
    /// The value changed by the balance of two opposite kinds of buff.
    BigInt Buffed(const BigInt& value, E::BuffType raising, E::BuffType lowering) const;
    float Buffed(float value, E::BuffType raising, E::BuffType lowering) const;
    Routine CoHit();

    BigInt hp = 10000;
    S::StatInfo stat;
    Drawable* renderer = nullptr;

private:
    Routine CoBuffTimer(E::BuffType type, std::string key, float duration);
    void ShowBuffEffect(E::BuffType type);
    void HideBuffEffect(E::BuffType type);

    std::vector<BaseBuff> buffs;
    std::map<E::BuffType, Ref<Object>> buffEffectDict;
    float centerHeight = 0;
    float topHeight = 0;
};
