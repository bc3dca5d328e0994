/*
 * Works out one hit from the stats of both sides: the base damage, an added critical share, the
 * defence factor and a floor of 1. The critical share is added before the defence factor, so
 * defence weakens both parts alike.
 */
#include "battle/combat/DamageCalculator.h"

#include "core/util/ExtensionContainer.h"
#include "core/util/MathUtility.h"

#include <algorithm>
#include <limits>

namespace {

/// The share of a hit that gets through: a half against a defence of twice the attack.
float DefenceFactor(const BigInt& attack, const BigInt& defence)
{
    // Leaving early also avoids dividing 0 by 0 when the attack is 0 as well.
    if (defence <= 0)
        return 1;
    // Attack 100 against defence 100 gives 1 - 100 / 300, so two thirds get through.
    const BigInt piercing = attack * 2;
    const float blocked = defence.ToFloat();
    const float total = blocked + piercing.ToFloat();
    if (total < std::numeric_limits<float>::max())
        return 1 - blocked / total;

    // For figures too large for a float the ratio is taken in BigInt, scaled up first because a
    // whole-number division would otherwise drop the fraction.
    constexpr int precision = 1'000'000;
    return (piercing * precision / (piercing + defence)).ToFloat() / precision;
}

} // namespace

DamageCalculator::Hit DamageCalculator::GetTotalDamage(
    const S::StatInfo& attacker, const S::StatInfo& reciever, float skillDamage)
{
    using MathUtility::Multiply;
    BigInt damage =
        skillDamage > 0 ? Multiply(attacker.attack, skillDamage * 0.01f) : attacker.attack;
    const bool isCritical = ExtensionContainer::CheckChance0100(attacker.critical_chance);
    // The critical share comes from the plain attack, not from the skill's damage. With attack
    // 100, a skill of 250 and critical_damage 50, the hit is 250 + 50 = 300.
    if (isCritical)
        damage += Multiply(attacker.attack, attacker.critical_damage * 0.01f);
    damage = Multiply(damage, DefenceFactor(attacker.attack, reciever.defence));
    return {std::max(damage, BigInt(1)), isCritical};
}
