#pragma once

#include <string>

/// The conditions, effects and texts of collectible figures. Star 0 is a figure's unlock.
namespace Figure::Utility {

inline constexpr int MaxStar = 5;

/// The progress that the star asks for.
int GetUpgradeValue(const std::string& index, int star);
/// The player's progress toward the figure's condition.
int GetProgress(const std::string& index);
bool CheckUpgradeCondition(const std::string& index, int star);
std::string GetUpgradeLocale(const std::string& index, int star);

/// In percent.
float GetEffectStat(const std::string& index, int star);
std::string GetEffectTypeLocale(const std::string& index);
std::string GetHoldingEffectLocale(const std::string& index, int star);

/// How many figure coins charging fills up to.
int GetCoinMax();
/// Recounts the conditions that follow from other records, such as hero levels.
void RefreshDerivedConditions();

} // namespace Figure::Utility
