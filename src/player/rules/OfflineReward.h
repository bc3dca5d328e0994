#pragma once

#include "core/types/S.h"
#include "engine/base/DateTime.h"

/// What the party earns while the player is away.
namespace OfflineReward {

inline constexpr int MaxMinutes = 12 * 60;

/// The whole minutes that are paid for.
int CountedMinutes(TimeSpan away);
/// Draws the drops of that many minutes on the player's highest stage. It grants nothing.
std::vector<S::ItemStruct> Simulate(int minutes);

/// The share of the plain reward that an advertisement pays.
int AdsPercent();
std::vector<S::ItemStruct> WithAdsBonus(std::vector<S::ItemStruct> items);
/// What `raised` holds beyond `plain`, which lists the same items in the same order.
std::vector<S::ItemStruct> Surplus(
    std::vector<S::ItemStruct> raised, const std::vector<S::ItemStruct>& plain);

} // namespace OfflineReward
