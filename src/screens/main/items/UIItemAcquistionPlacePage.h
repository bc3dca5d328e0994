#pragma once

#include "core/types/S.h"
#include "core/ui/UITabGroup.h"

class ItemSummary;

/// One source of an item. Unless it is only a hint, its button goes there.
class UIAcquistionPlaceItem : public ui::View {
public:
    explicit UIAcquistionPlaceItem(bool isHint) : isHint(isHint) {}

    void Initialize(E::ItemGoToPlace place);

protected:
    ui::Node Layout() override;

private:
    int OpeningGuideLevel() const;
    void OnClick_Goto();

    bool isHint;
    E::ItemGoToPlace acquisionPlace{};

    UI_FIELD(ui::Label, acquistionPlaceText);
    UI_FIELD(ui::Button, gotoButton);
    UI_FIELD(ui::Widget, lockGO);
};

/// An item and the places where it is found.
class UIItemAcquistionPlacePage : public Page {
public:
    using Page::Initialize;
    void Initialize(const S::ItemStruct& item);

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(ItemSummary, summary);
    UI_FIELD(ui::Widget, contents);
};
