/*
 * Finds the level band that sets an artifact's upgrade terms, and tells from a rarity's last band
 * when no level is left. Bands must ascend within each rarity.
 */
#include "data/tables/ItemTables.h"

#include "data/DataManager.h"

#include <fmt/format.h>

namespace ArtiLvupProbData {

const ArtiLvupProbInformation& GetArtiLvUpProbInformation(int level, E::Rarity rarity)
{
    for (const auto& band : DataManager::GetDataEnumerable<ArtiLvupProbInformation>()) {
        if (band.arti_rarity == rarity &&
            (level <= 0 || (band.min_lv <= level && level <= band.max_lv)))
            return band;
    }
    throw DataError(E::Chart::Arti_lvup_prob,
        fmt::format("no {} band holds level {}", E::ToString(rarity), level));
}

bool IsMax(int level, E::Rarity rarity)
{
    const auto bands = DataManager::GetDataEnumerable<ArtiLvupProbInformation>();
    // If the last band ends at 100, level 99 is not the maximum and 100 is.
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        if (band->arti_rarity == rarity)
            return level >= band->max_lv;
    }
    throw DataError(E::Chart::Arti_lvup_prob, "no row has the rarity " + E::ToString(rarity));
}

// The top level still lies in a band and so returns a cost; a level beyond it throws.
int GetNeedValue(int level, E::Rarity rarity)
{
    return GetArtiLvUpProbInformation(level, rarity).lvup_need;
}

} // namespace ArtiLvupProbData
