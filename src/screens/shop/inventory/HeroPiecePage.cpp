/*
 * Lists the hero pieces held, each with a bar that shows the progress towards a hero.
 * `RefreshItem` rebuilds the whole list; it serves the first showing and is called again by the
 * exchange popup when that closes. A tap on a tile opens that popup for its piece.
 */
#include "screens/shop/inventory/HeroPiecePage.h"

#include "core/ui/Kit.h"
#include "player/notices/RedNotiManager.h"
#include "player/rules/Items.h"
#include "player/rules/PieceExchange.h"
#include "screens/shop/inventory/UICharacterPieceUpgradePopup.h"
#include "widgets/Counters.h"

using namespace ui::nodes;
using namespace Inventory::Utility;

Node UIInventoryCharacterPieceItem::Layout()
{
    Node tile = Column({.width = Side, .gap = 6}, Face().Children({RedDot().As(redNoti)}),
        Bar(fillImage, theme::BlueBar));
    // Without the button the tile is display only, which is how the exchange popup embeds it.
    if (!isButton)
        return tile;
    return Button(theme::Bare, tile, UI_CLICK(OnClick_OpenPieceSelectPopup)).Self(Align::Center);
}

void UIInventoryCharacterPieceItem::Initialize(const std::string& pieceId)
{
    // Must run first, because the bar and the dot below read the `amount` of the base class.
    UIInventoryItem::Initialize(::Utility::GetItemStruct(pieceId, GetPieceCount(pieceId)));
    SetText("");
    const int needed = GetPiecesPerHero();
    ShowProgress(*fillImage, amount, needed);
    // The dot marks a tile that can be exchanged now: if a hero took 50 pieces, 50 would light it
    // and 49 would not. A tile that is no button stays without it.
    redNoti->SetActive(isButton && amount >= needed);
}

void UIInventoryCharacterPieceItem::OnClick_OpenPieceSelectPopup()
{
    PlayClickSound();
    UICharacterPieceUpgradePopup::Open(itemStruct.value);
}

Node HeroPiecePage::Layout()
{
    return Column({.gap = theme::Gap},
        Label(Loc("ui_text_piece_hint", GetPiecesPerHero()), theme::Muted.Sized(22)),
        List(contents, {.style = theme::Well, .pad = 14, .gap = 14},
            EmptyNotice(Loc("ui_text_inventory_no_piece")))
            .Columns(4));
}

void HeroPiecePage::RefreshItem()
{
    const std::vector<std::string> pieces = GetOwnedPieces();
    contents->SetItems<UIInventoryCharacterPieceItem>(
        pieces.size(), [pieces](UIInventoryCharacterPieceItem& tile, int index) {
            tile.Initialize(pieces[static_cast<std::size_t>(index)]);
        });
    RedNotiManager::Instance().CheckInventory();
}
