/*
 * Shows an item on the tile's face and, unless `tap` is Nothing, wraps the face in a button that
 * emits the item through WidgetEvents. The overloads that take an item store it in `itemStruct`
 * for that click; the one that takes a rarity and a picture leaves the stored item as it was.
 */
#include "widgets/UIInventoryItem.h"

#include "core/ui/Kit.h"
#include "widgets/WidgetEvents.h"

using namespace ui::nodes;

Node UIInventoryItem::Layout()
{
    if (tap == Tap::Nothing)
        return Face();
    return Button(theme::Bare, Face(),
        tap == Tap::Detail ? UI_CLICK(OnClick_OpenDetailPopup)
                           : UI_CLICK(OnClick_SimpleDetailPopup));
}

void UIInventoryItem::Initialize(E::Rarity rarity, Sprite picture, const std::string& text)
{
    Show(rarity, picture, text);
}

void UIInventoryItem::Initialize(const S::ItemStruct& item)
{
    ShowItem(item);
    amount = item.amount.ToInt();
    itemStruct = item;
}

void UIInventoryItem::InitializeReward(const S::ItemStruct& item)
{
    Initialize(item);
    // Extends the text that Initialize has just written, shortened or not, so it must come second.
    SetText("x" + amountText->GetText());
}

void UIInventoryItem::InitializeInFull(const S::ItemStruct& item)
{
    Initialize(item);
    // Replaces the shortened amount that ShowItem writes for most items.
    SetText(item.amount.ToString());
}

void UIInventoryItem::InitializeCounted(const S::ItemStruct& item)
{
    Initialize(item);
    SetText(Format("x{0}", item.amount));
}

void UIInventoryItem::OnClick_OpenDetailPopup()
{
    PlayClickSound();
    WidgetEvents::Instance().itemDetailRequested.Emit(itemStruct);
}

void UIInventoryItem::OnClick_SimpleDetailPopup()
{
    PlayClickSound();
    // Sends the tile's rectangle along, which tells the listener where the tapped tile is.
    WidgetEvents::Instance().simpleDetailRequested.Emit(itemStruct, CanvasRect());
}
