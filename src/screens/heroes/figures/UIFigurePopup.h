#pragma once

#include "core/ui/BasePopup.h"

class FigurePage;
class UITabGroup;

/// The cabinet of collectible figures. Their effects reach the heroes when it closes.
class UIFigurePopup : public BasePopup {
public:
    static void Open();

    void Initialize() override;
    void Close() override;
    FigurePage& GetCurrentPage() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    ui::Node Layout() override;

private:
    void RefreshCurrency();

    UI_FIELD(UITabGroup, tabGroup);
    UI_FIELD(ui::Label, figureCoinText);
};
