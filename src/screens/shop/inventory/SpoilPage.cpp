/*
 * Shows the boxes in the bag, with a panel for the chosen one from which it can be opened.
 * Selection runs one way: a tile tap or `ListBoxes` calls `SetSelectItem`, which stores the index
 * and lets `Refresh` redraw the panel and every tile from `boxes` and `selectIndex`. Opening is
 * left to two popups, which receive a callback that lists the boxes again once the rewards have
 * been closed.
 */
#include "screens/shop/inventory/SpoilPage.h"

#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/notices/RedNotiManager.h"
#include "player/rules/BoxOpening.h"
#include "player/rules/Items.h"
#include "screens/shop/inventory/UIBoxAmountSelectPopup.h"
#include "screens/shop/inventory/UIBoxRewardPopup.h"
#include "screens/shop/inventory/UIInventoryPopup.h"

using namespace ui::nodes;
using namespace Inventory::Utility;

namespace {

constexpr float TileSide = 120;

// Shared by the tiles and the panel, so both show a box with the count held at that moment.
void ShowBox(UIInventoryItem& tile, const std::string& boxIndex)
{
    tile.InitializeReward(::Utility::GetItemStruct(boxIndex, GetBoxCount(boxIndex)));
}

} // namespace

UISpoilItem::UISpoilItem() : UIInventoryItem(TileSide) {}

Node UISpoilItem::Layout()
{
    return Button(theme::Bare,
        Face().Children({Stack({.style = theme::Selection}).Fill().As(selectImage)}),
        UI_CLICK(OnClick_Select))
        .Self(Align::Center);
}

void UISpoilItem::Initialize(const std::string& boxIndex, bool isSelected)
{
    ShowBox(*this, boxIndex);
    selectImage->SetActive(isSelected);
}

void UISpoilItem::OnClick_Select()
{
    PlayClickSound();
    // `GetPage` gives null when the window is gone or another tab is on show; the tap then selects
    // nothing.
    if (auto* page = UIInventoryPopup::GetPage<SpoilPage>())
        page->SetSelectItem(itemStruct.value);
}

// The stack holds two layers, the panel with its list and the notice for an empty bag. `Refresh`
// shows exactly one of them.
Node SpoilPage::Layout()
{
    const Node chosen = Column({.style = theme::Card, .pad = 16, .gap = theme::Gap},
        Row({.gap = 20}, Embed(informationItem, 148.f),
            Column({.grow = 1, .gap = 6}, Label(nameText, theme::Heading.Sized(32)),
                Label(descText, theme::Muted.Sized(22))),
            IconButton(theme::Blue, "UI/info", UI_CLICK(OnClick_OpenItemInfoPopup))
                .Self(Align::Start)),
        Row({.gap = theme::Gap},
            CheckBox(sequenceCheck, Loc("ui_text_box_use_sequence"), UI_CLICK(OnClick_UseSequence)),
            Spacer(),
            Button(theme::Yellow, Loc("ui_text_box_open"), UI_CLICK(OnClick_Use)).Width(240)));
    return Stack(Column({.gap = theme::Gap}, chosen,
                     List(contents, {.style = theme::Well, .pad = 12, .gap = 10}).Columns(5))
                     .As(informationArea),
        Column(
            {.style = theme::Well, .gap = 16, .align = Align::Center, .justify = Justify::Center},
            Image("Goods/ui_icon_box_item_0").Size(160).Tint(theme::color::Dimmed),
            Label(Loc("ui_text_inventory_no_box"), theme::Muted.Sized(24).Centered()))
            .As(noneGO));
}

void SpoilPage::Initialize()
{
    sequenceCheck->SetChecked(UIBoxRewardPopup::OpensInSequence());
    ListBoxes(selectIndex);
}

void SpoilPage::ListBoxes(const std::string& preferred)
{
    boxes = GetOwnedBoxes();
    // A box kind that was used up is no longer in `boxes`, so the selection falls back to the
    // first kind left, or to none.
    if (std::ranges::count(boxes, preferred) > 0)
        SetSelectItem(preferred);
    else
        SetSelectItem(boxes.empty() ? "" : boxes.front());
}

// Taken by value because `Initialize` passes `selectIndex` itself down through `ListBoxes`; the
// copy exists before the member is overwritten.
void SpoilPage::SetSelectItem(std::string boxIndex)
{
    selectIndex = std::move(boxIndex);
    Refresh();
}

void SpoilPage::Refresh()
{
    noneGO->SetActive(selectIndex.empty());
    informationArea->SetActive(!selectIndex.empty());
    // Tiles read `boxes` and `selectIndex` through `this`, so both must be up to date before the
    // list is filled.
    contents->SetItems<UISpoilItem>(boxes.size(), [this](UISpoilItem& tile, int index) {
        const std::string& boxIndex = boxes.at(static_cast<std::size_t>(index));
        tile.Initialize(boxIndex, boxIndex == selectIndex);
    });
    // With nothing chosen there is no table row to ask for, and the panel is hidden anyway.
    if (selectIndex.empty())
        return;
    const auto& box = DataManager::Require<ItemInformation>(selectIndex);
    ShowBox(*informationItem, selectIndex);
    nameText->SetText(Loc(box.item_name_locale_id));
    descText->SetText(Loc(box.item_desc_locale_id));
}

void SpoilPage::OnClick_OpenItemInfoPopup()
{
    // Borrows the panel tile's own detail popup, which therefore describes the box that `Refresh`
    // last put there.
    informationItem->OnClick_OpenDetailPopup();
}

void SpoilPage::OnClick_UseSequence()
{
    PlayClickSound();
    UIBoxRewardPopup::SetOpensInSequence(sequenceCheck->IsChecked());
}

void SpoilPage::OnClick_Use()
{
    PlayClickSound();
    // The callback may run after this page is gone, so it holds a `Ref` and tests it before
    // touching the list. The notice check does not need the page and runs either way.
    const auto afterOpening = [self = Ref<SpoilPage>(this)] {
        if (self)
            self->ListBoxes();
        RedNotiManager::Instance().CheckInventory();
    };
    // Has to be stored before the reward popup opens, because that popup reads the setting in its
    // `Initialize`.
    UIBoxRewardPopup::SetOpensInSequence(sequenceCheck->IsChecked());
    // In sequence the popup starts straight away with the largest batch allowed; otherwise the
    // player is asked for an amount first.
    if (sequenceCheck->IsChecked())
        UIBoxRewardPopup::Open(selectIndex, GetMaxOpenCount(selectIndex), afterOpening);
    else
        UIBoxAmountSelectPopup::Open(selectIndex, afterOpening);
    RedNotiManager::Instance().CheckInventory();
}
