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
    /// The chance of one of `ids`, in percent.
    float Share(const std::string& id) const;

    int weight = 0;
    /// Keys of heroes, equipment or artifacts, in table order: the order that a draw counts in.
    std::vector<std::string> ids;
    /// The same keys in the order that the rate table lists them: a banner's hero first and then
    /// the newest, otherwise table order.
    std::vector<std::string> shown;
    /// A banner's hero among `ids`, who takes `featuredWeight` of the weight. The others share the
    /// rest evenly. Empty without a banner.
    std::string featured;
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
