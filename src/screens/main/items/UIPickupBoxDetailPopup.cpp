/*
 * Shows a box's summary and, below it, a scrolling list of what the box holds. Open passes the box
 * to Initialize, which reads the contents from RewardBoxInformation and adds a row for each.
 */
#include "screens/main/items/UIPickupBoxDetailPopup.h"

#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/Items.h"
#include "screens/main/items/ItemSummary.h"
#include "widgets/UIInventoryItem.h"

using namespace ui::nodes;

Node UIPickupBoxDetailItem::Layout()
{
    constexpr float tileSide = 76;
    return Row({.style = theme::Card, .pad = 10, .gap = 16}, Embed(item, tileSide),
        Label(text, theme::Value).Grow());
}

void UIPickupBoxDetailItem::Initialize(const S::ItemStruct& content)
{
    const auto& row = DataManager::Require<ItemInformation>(content.value);
    // The tile gets no amount of its own, since the text beside it carries the number after the
    // name, as in "Gold x500".
    item->Initialize(content.rarity, Utility::GetItemIcon(content), "");
    text->SetText(Format(
        "{0}x{1}", Utility::ToText(row.item_name_locale_id) + " ", content.amount.ToString()));
}

void UIPickupBoxDetailPopup::Open(const S::ItemStruct& box)
{
    // The popup may not be given, and then the box is not shown.
    if (auto* popup = UIManager::OpenNew<UIPickupBoxDetailPopup>())
        popup->Initialize(box);
}

Node UIPickupBoxDetailPopup::Layout()
{
    return Dialog(Loc("ui_text_item_information"), Embed(summary),
        Label(Loc("ui_text_item_box_contents"), theme::Accent), Scroll({.gap = 8}).As(contents));
}

void UIPickupBoxDetailPopup::Initialize(const S::ItemStruct& box)
{
    // The amount 0 makes ItemSummary leave the number out, so the head describes the box and not
    // how many there are.
    summary->Show(Utility::GetItemStruct(box.value, 0));
    const auto& row = DataManager::Require<RewardBoxInformation>(box.value);
    contents->Clear();
    // The row's item ids and amounts are joined into items here; their order is the order of the
    // list.
    for (const S::ItemStruct& content : Utility::GetItemStructs(row.item_ids, row.amounts))
        contents->Add<UIPickupBoxDetailItem>().Initialize(content);
}
