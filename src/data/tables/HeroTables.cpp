/*
 * Answers what a hero's next level or star costs by looking rows up in the loaded growth tables.
 * Star lookups scan the whole table, and the highest star relies on row order.
 */
#include "data/tables/HeroTables.h"

#include "data/DataManager.h"

int CharacterLvUpData::GetLvUpValue(int level, E::Rarity rarity)
{
    if (level <= 0)
        return 0;
    const auto& row = DataManager::Require<CharacterLvUpInformation>(level);
    return ByRarity(rarity, row.normal, row.rare, row.epic, row.legend);
}

int CharacterStarUpData::GetStarUpDelta(E::Rarity rarity, int grade)
{
    for (const auto& row : DataManager::GetDataEnumerable<CharacterStarUpInformation>()) {
        // The cost sits on the row of the star being reached: grade 2 reads char_star 3.
        if (row.char_rarity == rarity && row.char_star == std::int64_t{grade} + 1)
            return row.char_star_up_delta;
    }
    return 0;
}

int CharacterStarUpData::GetMaxGrade(E::Rarity rarity)
{
    const auto rows = DataManager::GetDataEnumerable<CharacterStarUpInformation>();
    // Scanning backwards, the first match is the rarity's last row, which is its top star only
    // while stars ascend.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->char_rarity == rarity)
            return row->char_star;
    }
    throw DataError(E::Chart::Char_star_up, "no row has the rarity " + E::ToString(rarity));
}
