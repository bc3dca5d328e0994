/*
 * Builds the list of heroes from the table and the player's record, orders it, and picks the
 * heroes that guides and quests point at. GetRoster leaves isEquiped and index at their defaults;
 * SortRoster sets both, so call it before reading them.
 */
#include "player/rules/HeroRoster.h"

#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerCharacterInformation.h"
#include "player/rules/EquipWear.h"
#include "player/rules/HeroUtility.h"

namespace Hero::Utility {

namespace {

/// The greater key comes first.
auto SortKey(const HeroManagementItemData& hero, SortingType sortingType)
{
    // The tuple compares from left to right: listed, owned, in the party, rarity, level. Sorting
    // by level gives owned heroes one equal rarity, so that their level decides, while locked
    // heroes still go by rarity.
    const bool byRarity = hero.isLock || sortingType == SortingType::Rarity;
    return std::tuple(hero.isListed, !hero.isLock, hero.isEquiped,
        hero.isListed && byRarity ? hero.rarity : E::Rarity::normal, hero.level);
}

} // namespace

Roster GetRoster()
{
    Roster roster;
    for (const auto& row : DataManager::GetDataEnumerable<CharacterListInformation>()) {
        HeroManagementItemData& hero = roster.emplace_back(HeroManagementItemData{
            .characterId = row.index, .isListed = row.show == 1, .rarity = row.rarity});
        // An unlisted hero stays locked at level 0 even if the player's record holds it, so all
        // such heroes tie in the sort.
        if (!hero.isListed)
            continue;
        if (const auto* owned =
                PlayerUtil::GetPlayerCharacter().GetCharacterInformation(row.index)) {
            hero.level = owned->level;
            hero.grade = owned->grade;
            hero.isNew = owned->isNew;
            hero.isLock = false;
            hero.userHaveCharacterAmount = owned->amount;
        }
        // Comes after the owned values are copied, since the cost depends on the grade; a locked
        // hero uses grade 0.
        hero.maxCardAmount = CharacterStarUpData::GetStarUpDelta(row.rarity, hero.grade);
    }
    return roster;
}

void SortRoster(Roster& roster, const std::vector<std::string>& party, SortingType sortingType)
{
    // Set anew on each call, so a hero who has left the party loses the mark.
    for (HeroManagementItemData& hero : roster)
        hero.isEquiped = !hero.isLock && std::ranges::count(party, hero.characterId) > 0;
    std::ranges::stable_sort(roster, std::greater<>(),
        [sortingType](const HeroManagementItemData& hero) { return SortKey(hero, sortingType); });
    for (int position = 0; HeroManagementItemData & hero : roster)
        hero.index = position++;
}

void ClearNewMarks()
{
    for (auto& [id, hero] : PlayerUtil::GetPlayerCharacter().characterDict)
        hero.isNew = false;
}

std::string GetMostPowerfulHero()
{
    // Stars outweigh power while power stays below a million: grade 3 with 200,000 makes 3,200,000
    // and beats grade 2 with 900,000, which makes 2,900,000.
    constexpr int powerOfAStar = 1'000'000;
    std::string best;
    BigInt bestKey;
    for (const auto& row : DataManager::GetDataEnumerable<CharacterListInformation>()) {
        const auto* hero = PlayerUtil::GetPlayerCharacter().GetCharacterInformation(row.index);
        if (!hero)
            continue;
        const BigInt key = BigInt(hero->grade) * powerOfAStar +
            CharacterListData::GetDefaultCombatPower(row.index);
        // The strict comparison lets the earlier table row win a tie.
        if (best.empty() || key > bestKey) {
            best = row.index;
            bestKey = key;
        }
    }
    return best;
}

std::string GetEquipQuestHero(const Roster& roster, E::QuestClearType quest)
{
    using namespace Equip::Utility;
    std::string withSpareOnly;
    for (const HeroManagementItemData& hero : roster) {
        const std::string& id = hero.characterId;
        if (hero.isLock)
            continue;
        if (quest == E::QuestClearType::equip_wear && FindSlotToWear(id))
            return id;
        if (const auto slot =
                quest == E::QuestClearType::equip_lv_up ? FindSlotToLevel(id) : std::nullopt) {
            // A worn piece ends the search at once. Otherwise the first hero with only a spare is
            // remembered, in case no later hero wears one.
            if (FindWorn(id, *slot) != NoPiece)
                return id;
            if (withSpareOnly.empty())
                withSpareOnly = id;
        }
    }
    return withSpareOnly;
}

} // namespace Hero::Utility
