#pragma once

#include "core/ui/UITabGroup.h"
#include "engine/ui/Nodes.h"
#include "widgets/UIInventoryItem.h"

/// One kind of hero piece, and how near the pieces held come to a hero.
class UIInventoryCharacterPieceItem : public UIInventoryItem {
public:
    static constexpr float Side = 148;

    /// As a button it opens the exchange.
    explicit UIInventoryCharacterPieceItem(bool isButton = true)
        : UIInventoryItem(Side), isButton(isButton)
    {
    }

    void Initialize(const std::string& pieceId);

protected:
    ui::Node Layout() override;

private:
    void OnClick_OpenPieceSelectPopup();

    bool isButton;

    UI_FIELD(ui::Bar, fillImage);
    UI_FIELD(ui::Widget, redNoti);
};

/// The hero pieces that the player holds.
class HeroPiecePage : public Page {
public:
    void Initialize() override { RefreshItem(); }
    void RefreshItem();

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ui::List, contents);
};
