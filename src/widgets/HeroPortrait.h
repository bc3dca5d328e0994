#pragma once

#include "widgets/ItemTile.h"

/// A hero's face on its rarity's tile: how a player is pictured.
class HeroPortrait : public ItemTile {
public:
    using ItemTile::ItemTile;

    void ShowHero(const std::string& heroId);
};
