/*
 * Shows the player's equipment as a grid of cards and steps through the sort orders with one
 * button. The chosen order lives in LocalCache, not in the page: `Initialize` reads it, asks for
 * the sorted indices and fills the list, while a click on the sort button stores the next number
 * and runs `Initialize` again. Each tile draws the equipment card and sets the wearer's portrait
 * in its corner.
 */
#include "screens/shop/inventory/EquipementPage.h"

#include "core/resources/AtlasContainer.h"
#include "core/system/LocalCache.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/PlayerUtil.h"
#include "player/records/PlayerEquipInformation.h"
#include "player/rules/BagOrder.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

namespace {

constexpr float TileSide = 119;
constexpr float WearerSide = 48;

/// By `SortType`.
constexpr std::array SortKeys{"ui_text_sort_rarity", "ui_text_sort_level", "ui_text_sort_parts"};

int SortNumber()
{
    // With no stored choice the order is number 0, the first entry of `SortKeys`.
    return LocalCache::Instance().inventoryEquipmentSortType.value_or(0);
}

} // namespace

UIInventoryEquipementItem::UIInventoryEquipementItem() : UIEquipementItem(TileSide, false) {}

Node UIInventoryEquipementItem::Layout()
{
    return Card()
        .Children({Embed(characterCard, WearerSide).At(Anchor::BottomLeft)})
        .Self(Align::Center);
}

void UIInventoryEquipementItem::Initialize(int equipementIndex)
{
    UIEquipementItem::Initialize(EquipementItemData::Of(equipementIndex));
    const auto* wearer = DataManager::GetData<CharacterListInformation>(
        PlayerUtil::GetPlayerEquip().GetEquipementInformation(equipementIndex).character_id);
    // The lookup can come back null, so the portrait is switched off in that case and the row is
    // read only when there is one.
    characterCard->SetActive(wearer != nullptr);
    if (wearer) {
        characterCard->Initialize(wearer->rarity,
            Utility::GetSprite(E::AtlasType::UnitCard, wearer->inven_card_name), "");
    }
}

Node EquipementPage::Layout()
{
    return Column({.gap = theme::Gap},
        Row({.gap = theme::Gap}, Image("Equip/equip_tanker_armor_rare").Size(44),
            Label(amountText, theme::Heading).Grow(), SortButton(sortText, UI_CLICK(OnClick_Sort))),
        List(contents, {.style = theme::Well, .pad = 12, .gap = 10},
            EmptyNotice(Loc("ui_text_inventory_no_equip")))
            .Columns(5));
}

void EquipementPage::Initialize()
{
    const std::vector<int> positions =
        Inventory::Utility::GetSortedEquipment(Inventory::Utility::SortType{SortNumber()});
    amountText->SetText(
        Format("{0}/{1}", positions.size(), Utility::GetGlobalSettingInt("equip_max_count")));
    // The number indexes `SortKeys`, so its entries must keep the order of `SortType`; `at` throws
    // for a number outside the array.
    sortText->SetText(Loc(SortKeys.at(static_cast<std::size_t>(SortNumber()))));
    // The lambda carries its own copy of `positions`, so it stays valid if a tile is built after
    // this method has returned.
    contents->SetItems<UIInventoryEquipementItem>(
        positions.size(), [positions](UIInventoryEquipementItem& tile, int index) {
            tile.Initialize(positions[static_cast<std::size_t>(index)]);
        });
}

void EquipementPage::OnClick_Sort()
{
    PlayClickSound();
    // With three keys the number goes 0, 1, 2 and then back to 0, since (2 + 1) % 3 is 0.
    LocalCache::Instance().inventoryEquipmentSortType =
        (SortNumber() + 1) % static_cast<int>(SortKeys.size());
    Initialize();
}
