/*
 * Shows a small tooltip for an item next to its tile. Open checks, creates, fills and places it in
 * that order; Initialize reads the item's table row and sets the fields that Layout binds.
 */
#include "screens/main/items/UISimpleDetailPopup.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/Items.h"

using namespace ui::nodes;

void UISimpleDetailPopup::Open(const S::ItemStruct& item, const Rect& tile)
{
    UIManager& screens = UIManager::Instance();
    // Both checks come before CreatePopup, so a second tap or an unknown item leaves no empty
    // popup behind, and Initialize can Require the same row.
    if (screens.FindOpenPopup<UISimpleDetailPopup>() ||
        !DataManager::GetData<ItemInformation>(item.value))
        return;
    auto& popup = screens.CreatePopup<UISimpleDetailPopup>();
    popup.Initialize(item);
    PlaceTooltip(*popup.body, tile);
}

Node UISimpleDetailPopup::Layout()
{
    return Tooltip(Column({.width = 400, .gap = 8},
        Row({.gap = theme::Gap}, IconTile(icon),
            Column({.grow = 1}, Label(nameText, theme::Heading), Label(amountText, theme::Accent))),
        Label(descText, theme::Muted)));
}

void UISimpleDetailPopup::Initialize(const S::ItemStruct& item)
{
    const auto& row = DataManager::Require<ItemInformation>(item.value);
    icon->SetSprite(Utility::GetItemIcon(item));
    amountText->SetText(Format("x{0}", item.amount.ToString()));
    nameText->SetText(Loc(row.item_name_locale_id));
    descText->SetText(Loc(row.item_desc_locale_id));
}
