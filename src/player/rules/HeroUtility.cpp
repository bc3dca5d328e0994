/*
 * Ranks heroes by a simplified combat power and answers small questions for the hero screens:
 * break cost, open slots and star icons. GetDefaultCombatPower supplies the key by which
 * GetSortingByCombatPower orders the table, and GetFilterListInSort narrows that list to owned
 * heroes.
 */
#include "player/rules/HeroUtility.h"

#include "core/resources/AtlasContainer.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/HeroStats.h"
#include "player/rules/Utility.h"

BigInt CharacterListData::GetDefaultCombatPower(const std::string& id)
{
    const auto& row = DataManager::Require<CharacterListInformation>(id);
    const CharacterInformation* hero = PlayerUtil::GetPlayerCharacter().GetCharacterInformation(id);
    // A hero who is not owned counts as level 0, which makes the gains zero and leaves the power
    // of the bare row.
    const auto growth = [level = hero ? hero->level : 0](float delta) {
        return BigInt::FromDouble(static_cast<double>(delta)) * level;
    };
    HeroStats stats(row);
    stats.stat.attack += growth(row.atk_delta);
    stats.stat.defence += growth(row.def_delta);
    // max_hp is left behind here, which is enough because CombatPower reads only hp.
    stats.stat.hp += growth(row.hp_delta);
    return stats.CombatPower();
}

int CharacterBreakLvData::GetRarityLvDelta(const std::string& id)
{
    const CharacterInformation* hero = PlayerUtil::GetPlayerCharacter().GetCharacterInformation(id);
    if (!hero)
        return 0;
    // The current break level selects the row, and the hero's rarity then selects the column.
    const auto& row = DataManager::Require<CharacterBreakLvInformation>(hero->break_level);
    return ByRarity(
        PlayerCharacterInformation::GetRarity(id), row.normal, row.rare, row.epic, row.legend);
}

namespace Hero::Utility {

std::vector<const CharacterListInformation*> GetSortingByCombatPower()
{
    // Equal powers stay in the order of insertion, which is the table's order. The list points at
    // the rows instead of copying them.
    std::multimap<BigInt, const CharacterListInformation*, std::greater<>> byPower;
    for (const auto& row : DataManager::GetDataEnumerable<CharacterListInformation>())
        byPower.emplace(CharacterListData::GetDefaultCombatPower(row.index), &row);
    const auto rows = std::views::values(byPower);
    return {rows.begin(), rows.end()};
}

std::vector<const CharacterListInformation*> GetFilterListInSort()
{
    auto rows = GetSortingByCombatPower();
    // Erasing keeps the remaining rows in order, so no second sort is needed.
    std::erase_if(rows,
        [](const CharacterListInformation* row) { return !PlayerUtil::OwnsHero(row->index); });
    return rows;
}

int GetOpenSlotCount()
{
    // Counts down from a full party: with slots 5 and 6 locked, 6 - 2 = 4 remain.
    int slots = PlayerInformation::PresetSlots;
    for (const E::LockType slot :
        {E::LockType::char_slot_4, E::LockType::char_slot_5, E::LockType::char_slot_6}) {
        if (::Utility::ContentsLockCheck(slot))
            --slots;
    }
    return slots;
}

Sprite GetGradeStarSprite(int position, int grade)
{
    // Positions count from 0. Grade 7 shows positions 0 and 1 red and 2 to 4 yellow; grade 3 shows
    // three yellow and two gray. Red is tested first because a red position also passes the yellow
    // test.
    const char* name = position + GradeStarCount < grade ? "ui_icon_star_red"
        : position < grade                               ? "ui_icon_star_yellow"
                                                         : "ui_icon_star_gray";
    return ::Utility::GetSprite(E::AtlasType::Hero, name);
}

} // namespace Hero::Utility
