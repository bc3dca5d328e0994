#pragma once

#include "widgets/ItemTile.h"

/// An item of the item table, with its amount in full. `SetText("")` leaves the amount out.
class UIItem : public ItemTile {
public:
    using ItemTile::ItemTile;

    void Initialize(std::string_view key, const BigInt& amount, E::Rarity rarity);
};
