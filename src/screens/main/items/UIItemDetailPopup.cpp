/*
 * Opens the details that suit an item and shows one of two embedded pages: the places it comes
 * from, or the plain description when there are none.
 */
#include "screens/main/items/UIItemDetailPopup.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/ItemDetailUtility.h"
#include "screens/main/items/UIItemAcquistionPlacePage.h"
#include "screens/main/items/UIItemDetailPage.h"
#include "screens/main/items/UIPickupBoxDetailPopup.h"

using namespace ui::nodes;

void UIItemDetailPopup::Open(const S::ItemStruct& item)
{
    UIManager& screens = UIManager::Instance();
    if (screens.FindOpenPopup<UIItemDetailPopup>())
        return;
    // The box table is asked first, so a key in both tables gets the box popup. A key in neither
    // opens nothing.
    if (DataManager::GetData<RewardBoxInformation>(item.value))
        UIPickupBoxDetailPopup::Open(item);
    else if (DataManager::GetData<ItemInformation>(item.value))
        screens.CreatePopup<UIItemDetailPopup>().Initialize(item);
}

Node UIItemDetailPopup::Layout()
{
    return Dialog(
        Loc("ui_text_item_information"), Embed(acquiostionPacePage), Embed(itemDetailPage));
}

void UIItemDetailPopup::Initialize(const S::ItemStruct& item)
{
    // A hint alone is enough to choose the page of places. Both pages are filled, and then one of
    // them is hidden.
    const bool hasPlaces = !ItemDetail::Utility::GetItemGoToPlace(item).empty() ||
        !ItemDetail::Utility::GetEmptyGoto(item).empty();
    acquiostionPacePage->Initialize(item);
    itemDetailPage->Initialize(item);
    acquiostionPacePage->SetActive(hasPlaces);
    itemDetailPage->SetActive(!hasPlaces);
}
