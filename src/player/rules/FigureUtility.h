#pragma once

#include "core/types/E.h"

#include <algorithm>
#include <string>
#include <vector>

/// The conditions, effects and texts of collectible figures. Star 0 is a figure's unlock.
namespace Figure::Utility {

inline constexpr int MaxStar = 5;

/// Reads a list of a figure's row: one that is too short repeats its last entry.
template <class T>
T EntryOrLast(const std::vector<T>& list, int position)
{
    const auto wanted = static_cast<std::size_t>(std::max(position, 0));
    return list.empty() ? T{} : list[std::min(wanted, list.size() - 1)];
}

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
/// The seconds that one coin takes to charge.
int GetCoinSeconds();

/// Counts toward a condition, and recounts the figures' red dots.
void Tracking(E::FigureOpenType condition, int amount);
/// Recounts the conditions that follow from other records, such as hero levels.
void RefreshDerivedConditions();

} // namespace Figure::Utility
