#include "screens/shop/inventory/UICharacterPieceUpgradePopup.h"

#include "core/text/Localization.h"
#include "core/ui/Kit.h"
#include "data/Tables.h"
#include "player/rules/PieceExchange.h"
#include "screens/shop/inventory/HeroPiecePage.h"
#include "screens/shop/inventory/UIInventoryPopup.h"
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
    const auto* hero = DataManager::GetData<CharacterListInformation>(GetPieceHero(pieceId));
    if (hero)
        ShowItem({E::ItemType::character, hero->index, copies, hero->rarity});
    else
        Show(DataManager::Require<ItemInformation>(pieceId).item_rarity, {}, "");
    unknownMark->SetActive(!hero);
    SetText(Format("+{0}", copies));
}

void UICharacterPieceUpgradePopup::Open(const std::string& pieceId)
{
    UIManager& screens = UIManager::Instance();
    if (!screens.FindOpenPopup<UICharacterPieceUpgradePopup>())
        screens.CreatePopup<UICharacterPieceUpgradePopup>().Initialize(pieceId);
}

Node UICharacterPieceUpgradePopup::Layout()
{
    const auto endButton = [this](const ui::Slot<ui::Button>& field, const char* key, bool isMin) {
        return Button(field, theme::Blue.Small(), Loc(key), UI_CLICK(OnClick_MinMax, isMin))
            .Size(104, 66);
    };
    return DialogFrame(Label(nameText, theme::Title), {},
        {Label(descText, theme::Body.Centered()),
            Row({.style = theme::Well, .pad = 24, .gap = 36, .justify = Justify::Center},
                Embed(pieceitem, false), Image("UI/becomes").Size(56), Embed(cardItem, 182.f)),
            Row({.gap = 8}, endButton(minButton, "ui_text_piece_min", true),
                IconButton(theme::Blue, "UI/minus", UI_CLICK(OnClick_MinusPlus, true))
                    .As(minusButton),
                Column(
                    {.style = theme::Trough, .grow = 1, .height = 64, .justify = Justify::Center},
                    Label(amountText, theme::Heading.Centered())),
                IconButton(theme::Blue, "UI/plus", UI_CLICK(OnClick_MinusPlus, false))
                    .As(plusButton),
                endButton(maxButton, "ui_text_piece_max", false)),
            Button(decisionButton, theme::Green, Loc("ui_text_piece_exchange"),
                UI_CLICK(OnClick_Decision))
                .Width(280)
                .Margin({0, 8, 0, 0})
                .Self(Align::Center)});
}

void UICharacterPieceUpgradePopup::Initialize(const std::string& pieceId)
{
    itemIndex = pieceId;
    const auto& piece = DataManager::Require<ItemInformation>(itemIndex);
    nameText->SetText(Loc(piece.item_name_locale_id));
    descText->SetText(Loc(piece.item_desc_locale_id));
    pieceitem->Initialize(itemIndex);
    maxCopies = GetExchangeableCopies(itemIndex);
    Select(maxCopies);
}

void UICharacterPieceUpgradePopup::Select(int wanted)
{
    copies = std::clamp(wanted, 0, maxCopies);
    minButton->SetState(copies > 0);
    minusButton->SetState(copies > 0);
    maxButton->SetState(copies < maxCopies);
    plusButton->SetState(copies < maxCopies);
    decisionButton->SetState(copies > 0);
    amountText->SetText(std::to_string(copies * GetPiecesPerHero()));
    cardItem->Initialize(itemIndex, copies);
}

void UICharacterPieceUpgradePopup::OnClick_MinMax(bool isMin)
{
    PlayClickSound();
    Select(isMin ? 0 : maxCopies);
}

void UICharacterPieceUpgradePopup::OnClick_MinusPlus(bool isMinus)
{
    PlayClickSound();
    Select(copies + (isMinus ? -1 : 1));
}

void UICharacterPieceUpgradePopup::OnClick_Decision()
{
    PlayClickSound();
    if (copies < 1 || IsClosing())
        return;
    if (const auto hero = ExchangePieces(itemIndex, copies)) {
        UIRewardPopup::Open({*hero});
        Close();
    } else {
        UINotiPopup::Open(::Utility::ToText("ui_text_piece_unavailable"));
    }
}

void UICharacterPieceUpgradePopup::Close()
{
    BasePopup::Close();
    if (auto* page = UIInventoryPopup::GetPage<HeroPiecePage>())
        page->RefreshItem();
}
