/*
 * Grants artifact copies and adds up what the owned artifacts are worth, as total levels of a
 * rarity and as a stat bonus for a job. A grant stores the table's rarity in the new entry, and
 * the level sum later reads that stored value, while the stat bonus starts from the table rows and
 * looks each one up in the record.
 */
#include "player/records/PlayerArtiInformation.h"

#include "data/Tables.h"
#include "engine/base/Parse.h"
#include "player/Counting.h"

#include <fmt/format.h>

void PlayerArtiInformation::GetArtifact(const std::string& id, int amount)
{
    // The copy count starts at 0 here, because the grant is added below for new and owned
    // artifacts alike.
    const ArtiInformation first{.id = id, .level = 1, .isNew = true, .rarity = GetRarity(id)};
    const auto [entry, isFirst] = artiDict.try_emplace(id, first);
    ArtiInformation& artifact = entry->second;
    AddToCount(artifact.artiAmount, amount);
    // Only an artifact that has come once, as a single copy, is marked as new.
    if (amount > (isFirst ? 1 : 0))
        artifact.isNew = false;
    if (ArtiLvupProbData::IsMax(artifact.level, artifact.rarity))
        artifact.isMax = true;
}

E::Rarity PlayerArtiInformation::GetRarity(const std::string& id)
{
    return DataManager::Require<ArtiListInformation>(id).rarity;
}

int PlayerArtiInformation::GetAllLevelOfRarity(E::Rarity rarity) const
{
    int sum = 0;
    for (const auto& [id, artifact] : artiDict) {
        if (artifact.rarity == rarity)
            AddToCount(sum, artifact.level);
    }
    return sum;
}

float PlayerArtiInformation::GetStat(E::Job job, E::StatType statType) const
{
    float sum = 0;
    for (const auto& row : DataManager::GetDataEnumerable<ArtiListInformation>()) {
        if (row.job != job || row.stat_type != statType)
            continue;
        // The first level already adds one delta: value 5 and delta 2 give 7 at level 1.
        if (const ArtiInformation* owned = artiDict.Find(row.index))
            sum += row.stat_value + row.stat_delta * static_cast<float>(owned->level);
    }
    // Seven digits drop the noise of the additions: 0.1 and 1.7 give the float nearest to 1.8.
    return sum == 0 ? 0 : ParseFloat(fmt::format("{:.7g}", sum));
}
