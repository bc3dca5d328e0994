#pragma once

#include "core/types/E.h"

#include <map>
#include <string>
#include <vector>

/// The odds of every summon. The draws and the rate tables both read them, so what the player is
/// shown is what the player gets.
namespace Summon::Utility {

/// One rarity's part of a summon. Weights are in basis points.
struct RarityOdds {
    /// The chance of the entry at `position`, in percent.
    float Share(std::size_t position) const;

    int weight = 0;
    /// Keys of heroes, equipment or artifacts.
    std::vector<std::string> ids;
    /// Whether the first entry is a banner's hero, who takes `featuredWeight` of the weight. The
    /// others share the rest evenly.
    bool hasFeatured = false;
    float featuredWeight = 0;
};

/// Has all four rarities.
using Odds = std::map<E::Rarity, RarityOdds>;

/// Without a table row for the summon, every weight is 0. Equipment summons have no levels.
Odds GetOdds(E::SummonType type, int level, const std::string& pickupHeroId = {});
/// False when a draw could land on a rarity that holds nothing.
bool CanDraw(const Odds& odds);

struct Pull {
    std::string id;
    E::Rarity rarity{};
    bool isNew = false;
};

/// One draw from odds that `CanDraw` accepts. It grants nothing.
Pull Draw(const Odds& odds);

} // namespace Summon::Utility
