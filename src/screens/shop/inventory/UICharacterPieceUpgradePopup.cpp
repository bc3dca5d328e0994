/*
 * Exchanges hero pieces for copies of a hero. The picker holds the number of copies and reports it
 * to `ShowCopies`, which redraws the price, the hero card and the button. A successful exchange
 * opens the reward popup and closes this one, and `Close` then makes the piece page rebuild its
 * list, as its counts have changed.
 */
#include "screens/shop/inventory/UICharacterPieceUpgradePopup.h"

#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/PieceExchange.h"
#include "screens/shop/inventory/HeroPiecePage.h"
#include "screens/shop/inventory/UIInventoryPopup.h"
#include "widgets/AmountPicker.h"
#include "widgets/UINotiPopup.h"
#include "widgets/UIRewardPopup.h"

using namespace ui::nodes;
using namespace Inventory::Utility;

Node UIInventoryCharacterCardItem::Layout()
{
    return Face().Children({Label(unknownMark, "?", theme::Title.Sized(96)).At(Anchor::Center)});
}

void UIInventoryCharacterCardItem::Initialize(const std::string& pieceId, int copies)
{
    // A piece that is not bound to one hero finds no row here. Its card then shows a question mark
    // and takes its rarity from the piece itself.
    const auto* hero = DataManager::GetData<CharacterListInformation>(GetPieceHero(pieceId));
    if (hero)
        ShowItem({E::ItemType::character, hero->index, copies, hero->rarity});
    else
        Show(DataManager::Require<ItemInformation>(pieceId).item_rarity, {}, "");
    unknownMark->SetActive(!hero);
    // Comes last so that the "+" count replaces the text set by either branch.
    SetText(Format("+{0}", copies));
}

void UICharacterPieceUpgradePopup::Open(const std::string& pieceId)
{
    if (auto* popup = UIManager::OpenNew<UICharacterPieceUpgradePopup>())
        popup->Initialize(pieceId);
}

Node UICharacterPieceUpgradePopup::Layout()
{

    // The piece tile is built with `isButton` false, so a tap on it cannot open this popup again.
    // The picker receives a function for its limit rather than a number, because `itemIndex` is
    // not yet known when the layout is described.
    return DialogFrame(Label(nameText, theme::Title), {},
        {Label(descText, theme::Body.Centered()),
            Row({.style = theme::Well, .pad = 24, .gap = 36, .justify = Justify::Center},
                Embed(pieceitem, false), Image("UI/becomes").Size(56), Embed(cardItem, 182.f)),
            Embed(
                picker, Label(amountText, theme::Heading),
                [this] { return GetExchangeableCopies(itemIndex); },
                [this](int copies) { ShowCopies(copies); }),
            Button(decisionButton, theme::Green, Loc("ui_text_piece_exchange"),
                UI_CLICK(OnClick_Decision))
                .Width(280)
                .Margin({0, 8, 0, 0})
                .Self(Align::Center)});
}

void UICharacterPieceUpgradePopup::Initialize(const std::string& pieceId)
{
    // Must be set before the picker is used, since both functions given to it read this member.
    itemIndex = pieceId;
    const auto& piece = DataManager::Require<ItemInformation>(itemIndex);
    nameText->SetText(Loc(piece.item_name_locale_id));
    descText->SetText(Loc(piece.item_desc_locale_id));
    pieceitem->Initialize(itemIndex);
    // Starts at the most copies the pieces can pay for. `ShowCopies` is not called here; the
    // picker's callback has to do it.
    picker->SetAmount(GetExchangeableCopies(itemIndex));
}

void UICharacterPieceUpgradePopup::ShowCopies(int copies)
{
    decisionButton->SetState(copies > 0);
    // Shows pieces, not copies: at 50 pieces per hero, 3 copies read 150.
    amountText->SetText(std::to_string(copies * GetPiecesPerHero()));
    cardItem->Initialize(itemIndex, copies);
}

void UICharacterPieceUpgradePopup::OnClick_Decision()
{
    PlayClickSound();
    const int copies = picker->GetAmount();
    // The check for closing keeps a quick second tap from exchanging twice.
    if (copies < 1 || IsClosing())
        return;
    if (const auto hero = ExchangePieces(itemIndex, copies)) {
        UIRewardPopup::Open({*hero});
        Close();
    } else {
        // After a refusal the popup stays open with the amount still chosen.
        UINotiPopup::Open(::Utility::ToText("ui_text_piece_unavailable"));
    }
}

void UICharacterPieceUpgradePopup::Close()
{
    BasePopup::Close();
    // Null when the inventory is closed or shows another tab, in which case there is no list to
    // rebuild.
    if (auto* page = UIInventoryPopup::GetPage<HeroPiecePage>())
        page->RefreshItem();
}
