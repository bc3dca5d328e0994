#pragma once

#include "core/types/E.h"
#include "engine/base/Color.h"

#include <string>

class UINeedCurrency;
struct GrowthOffer;

/// What the dice screens draw alike.
namespace DiceLook {

/// The sprite id of the rarity's letter.
std::string Icon(E::DiceRarity rarity);
Color TextColor(E::DiceRarity rarity);
/// The balance against the price of one roll, on a button that is grey when the roll is refused.
void ShowPrice(UINeedCurrency& price, const GrowthOffer& offer);

} // namespace DiceLook
