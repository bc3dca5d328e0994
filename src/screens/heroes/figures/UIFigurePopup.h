#pragma once

#include "screens/main/menu/MenuHidingPopup.h"

class FigurePage;
class UITabGroup;

/// The cabinet of collectible figures. Their effects reach the heroes when it closes.
class UIFigurePopup : public MenuHidingPopup {
public:
    static void Open();

    void Initialize() override;
    void Close() override;
    FigurePage& GetCurrentPage() const;

protected:
    ui::Node Layout() override;

private:
    void RefreshCurrency();

    UI_FIELD(UITabGroup, tabGroup);
    UI_FIELD(ui::Label, figureCoinText);
};
