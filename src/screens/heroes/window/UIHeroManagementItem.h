#pragma once

#include "player/rules/HeroRoster.h"
#include "screens/heroes/window/HeroCard.h"

class UIHeroPopup;
class UITutorial;

/// A card of the hero window's lists, with the copies gathered toward the next star. On the party
/// tab a tap opens its buttons.
class UIHeroManagementItem : public HeroCard {
public:
    void UpdateData(const HeroManagementItemData& row);

protected:
    ui::Node Layout() override;
    void OnBuilt() override;

private:
    ui::Node SelectButtons();
    UIHeroPopup& Window() const;

    void RefreshCopies();
    void RefreshRedDot();
    void RefreshPointer();

    void OnClick_ShowSelectButtons();
    void OnClick_OpenGrowthPopup();
    void Equip();
    void Release();

    HeroManagementItemData data;

    UI_FIELD(ui::Widget, emptyFaceCard, equipedGO, newGO, lockGO, redNoti, selectButtonsGroup);
    UI_FIELD(ui::Bar, amountFillImage);
    UI_FIELD(UITutorial, tutorial);
    UI_ARRAY(ui::Button, selectButtons);
};
