/*
 * Fills one row of an odds table. The hero and equipment variants look up their record by id and
 * hand its rarity, picture and name to `Initialize`, which leaves the percentage to `Refresh`. The
 * badge starts hidden and only `SetPickup` changes it, so a row that is filled again keeps its
 * last mark.
 */
#include "widgets/UIProbabilityItem.h"

#include "core/resources/AtlasContainer.h"
#include "core/ui/Kit.h"
#include "data/DataManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

Node UIProbabilityItem::Layout()
{
    constexpr float tileSide = 68;
    return Row({.gap = 16}, Embed(tile, tileSide), Label(nameText, theme::Value),
        Badge(Loc("ui_text_summon_pickup_mark")).As(pickup).Hidden(), Spacer(),
        Label(percentText, theme::Accent));
}

void UIProbabilityItem::Initialize(
    E::Rarity rarity, Sprite icon, const std::string& nameId, float percent, int amount)
{
    // An amount of 3 reads "x3"; 0 or less leaves the tile without text.
    tile->Initialize(rarity, icon, amount > 0 ? Format("x{0}", amount) : "");
    nameText->SetText(Loc(nameId));
    Refresh(percent);
}

void UIProbabilityItem::Initialize(
    E::Rarity rarity, std::string_view iconName, const std::string& nameId, float percent)
{
    Initialize(rarity, Utility::GetSprite(E::AtlasType::UnitCard, iconName), nameId, percent);
}

void UIProbabilityItem::ShowHero(const std::string& heroId, float percent)
{
    const auto& hero = DataManager::Require<CharacterListInformation>(heroId);
    Initialize(hero.rarity, hero.inven_card_name, hero.name_loc_id, percent);
}

void UIProbabilityItem::ShowEquipment(const std::string& equipId, float percent)
{
    const auto& piece = DataManager::Require<EquipListInformation>(equipId);
    Initialize(piece.rarity, Utility::GetSprite(E::AtlasType::Equip, piece.icon_name),
        piece.name_text_id, percent);
}

void UIProbabilityItem::Refresh(float percent)
{
    // `percent` is already in percent, not a fraction. Up to four decimals are shown, without
    // trailing zeros: 1.5 reads "1.5%" and 0.0125 reads "0.0125%".
    percentText->SetText(Format(" {0:0.####}%", percent));
}

void UIProbabilityItem::SetPickup(bool isPickup)
{
    pickup->SetActive(isPickup);
}
