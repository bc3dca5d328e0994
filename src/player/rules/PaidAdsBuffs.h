#pragma once

/// For a player who bought advertisement removal the buffs renew and level up by themselves. For
/// anyone else these do nothing.
namespace AdsBuff::Utility {

/// Once a second: counts each buff down, and renews one that has run out for a bonus point.
void AdsBuffBonusAutoLevelUp();
/// At each kill: raises each buff that has the kills for it, by one level at most.
void AdsBuffAutoLevelUp();

} // namespace AdsBuff::Utility
