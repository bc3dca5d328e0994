#pragma once

#include "core/types/S.h"

namespace DamageCalculator {

struct Hit {
    BigInt damage; ///< At least 1.
    bool isCritical = false;
};

/// One hit before the receiver's buffs. `skillDamage` is a percentage of attack that replaces the
/// plain attack; 0 or less is a plain shot.
Hit GetTotalDamage(const S::StatInfo& attacker, const S::StatInfo& reciever, float skillDamage);

} // namespace DamageCalculator
