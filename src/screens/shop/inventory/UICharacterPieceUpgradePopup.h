#pragma once

#include "core/ui/BasePopup.h"
#include "engine/ui/Text.h"
#include "widgets/UIInventoryItem.h"

class AmountPicker;
class UIInventoryCharacterPieceItem;

/// The copies of a hero that pieces would buy.
class UIInventoryCharacterCardItem : public UIInventoryItem {
public:
    using UIInventoryItem::UIInventoryItem;

    /// A generic piece gives a card that stands for any hero of its rarity.
    void Initialize(const std::string& pieceId, int copies);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::Label, unknownMark);
};

/// Asks how many pieces to exchange for copies of a hero, and exchanges them.
class UICharacterPieceUpgradePopup : public BasePopup {
public:
    static void Open(const std::string& pieceId);

    using BasePopup::Initialize;
    void Initialize(const std::string& pieceId);
    void Close() override;

protected:
    ui::Node Layout() override;

private:
    void ShowCopies(int copies);
    void OnClick_Decision();

    std::string itemIndex;

    UI_FIELD(UIInventoryCharacterPieceItem, pieceitem);
    UI_FIELD(UIInventoryCharacterCardItem, cardItem);
    UI_FIELD(ui::Button, decisionButton);
    UI_FIELD(ui::Label, nameText, descText, amountText);
    UI_FIELD(AmountPicker, picker);
};
