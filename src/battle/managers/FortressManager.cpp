/*
 * Keeps a pointer to the scene's fortress and works out the combat power of the common stats from
 * the player's levels. SetFortress must come before Initialize and GetPosition, as GetFortress
 * throws without one.
 */
#include "battle/managers/FortressManager.h"

#include "battle/fortress/Fortress.h"
#include "core/util/MathUtility.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCommonStatLevelInformation.h"

#include <stdexcept>

void FortressManager::Initialize()
{
    GetFortress().Initialize();
    UpdateCombatPower();
}

const BigInt& FortressManager::UpdateCombatPower()
{
    using enum E::StatType;
    const auto stat = [](E::StatType type) {
        return CommonStatData::GetStatBigInt(
            type, PlayerUtil::GetPlayerCommonStatLevel().GetLevelByType(type));
    };
    // With attack 100, defence 50, health 1000 and the rest 0, this gives 200 + 25 + 200 = 425.
    // The result is stored, so GetCombatPower shows a new stat level only after another call.
    combatPower = stat(atk) * 2 + MathUtility::Multiply(stat(def), 0.5f) +
        MathUtility::Multiply(stat(hp), 0.2f) + stat(crit_chance) * 5 + stat(crit_dmg) +
        stat(atk_speed) * 20;
    return combatPower;
}

Fortress& FortressManager::GetFortress() const
{
    if (!fortress)
        throw std::logic_error("This scene has no fortress");
    return *fortress;
}

Vec2 FortressManager::GetPosition() const
{
    return GetFortress().Position();
}
