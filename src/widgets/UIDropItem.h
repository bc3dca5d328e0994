#pragma once

#include "widgets/ItemTile.h"

/// One entry of a list of rewards.
class UIDropItem : public ItemTile {
public:
    using ItemTile::ItemTile;

    /// A picture of the goods atlas.
    void Initialize(
        std::string_view iconName, const BigInt& amount, E::Rarity rarity, bool isShort = true);
    void Initialize(Sprite picture, const BigInt& amount, E::Rarity rarity);
    /// A hero's card, counted in full.
    void Initialize(std::string_view cardName, const BigInt& amount, E::Rarity rarity, E::Job job);
};
