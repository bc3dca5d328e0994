/*
 * Collects the pictures and figures that the menu's windows need, so that UIMainMenu::PaintOver
 * can have them prepared ahead of time. FirstPictures walks the dungeon types, current pickups,
 * shop packages and hero table in turn; PartyFigures reads the player's current preset. Both build
 * a new list on each call and prepare nothing themselves.
 */
#include "screens/main/menu/MenuArt.h"

#include "core/resources/AtlasContainer.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerInformation.h"
#include "player/rules/DungeonUtility.h"
#include "player/rules/Items.h"
#include "player/rules/ShopCatalogue.h"
#include "player/rules/SummonUtility.h"
#include "screens/heroes/window/UIHeroOrganizationItem.h"

namespace MenuArt {

const float PartyScale = UIHeroOrganizationItem::FigureScale;

std::vector<Sprite> FirstPictures()
{
    std::vector<Sprite> pictures;
    for (const E::DungeonType type : E::Values<E::DungeonType>())
        pictures.emplace_back("Lobby/banner_" + Dungeon::Utility::GetDungeonBgName(type));
    for (const PickupGachaListInformation* banner : Summon::Utility::GetCurrentPickups()) {
        // A pickup names its hero indirectly: GetHeroId turns pickup_char_id into the key of the
        // hero table, whose index completes both picture names.
        const auto& hero = DataManager::Require<CharacterListInformation>(
            Utility::GetHeroId(banner->pickup_char_id));
        pictures.emplace_back("Pickup/ui_pickup_banner_" + hero.index);
        pictures.emplace_back("Pickup/ui_pickup_tap_" + hero.index);
    }
    for (const ShopInformation* product : Shop::Utility::GetPackages())
        pictures.push_back(Utility::GetSprite(E::AtlasType::Shop, product->bg_name));
    for (const auto& hero : DataManager::GetDataEnumerable<CharacterListInformation>())
        pictures.push_back(Utility::GetSprite(E::AtlasType::UnitCard, hero.face_card_name));
    return pictures;
}

std::vector<std::string> PartyFigures()
{
    std::vector<std::string> figures;
    for (const std::string& id : PlayerUtil::GetPlayerInformation().GetCurrentPreset()) {
        // Empty slots and ids not in the hero table are skipped, so a preset of one known id and
        // two empty ones gives one figure.
        if (const auto* hero =
                id.empty() ? nullptr : DataManager::GetData<CharacterListInformation>(id))
            figures.push_back(hero->prefab_name);
    }
    return figures;
}

} // namespace MenuArt
