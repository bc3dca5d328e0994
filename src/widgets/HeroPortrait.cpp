/*
 * Looks up a hero's table row and shows its card with an empty text, which hides the label.
 */
#include "widgets/HeroPortrait.h"

#include "core/resources/AtlasContainer.h"
#include "data/Tables.h"

void HeroPortrait::ShowHero(const std::string& heroId)
{
    const auto& hero = DataManager::Require<CharacterListInformation>(heroId);
    Show(hero.rarity, Utility::GetSprite(E::AtlasType::UnitCard, hero.inven_card_name), "");
}
