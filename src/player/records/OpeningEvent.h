#pragma once

/// The values of `PlayerInformation::eventPackagePaid`: how far the player is through the event
/// that ends in the package offer.
namespace OpeningEvent {

inline constexpr int None = -2;
inline constexpr int Ahead = -1;
inline constexpr int Entered = 0;
inline constexpr int Bought = 1;
inline constexpr int Over = 2;

} // namespace OpeningEvent
