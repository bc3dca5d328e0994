#pragma once

#include "core/ui/BasePopup.h"

/// Two pages that explain the timed buffs and the bonus buff.
class UIAdsBuffDescriptionPopup : public BasePopup {
public:
    static void Open();

    void Initialize() override { Refresh(); }

protected:
    ui::Node Layout() override;

private:
    void Refresh();
    void OnClick_ChangePage(bool isPre);

    int currentTab = 0;

    UI_ARRAY(ui::Widget, pages, tabs);
    UI_FIELD(ui::Button, preButton, nextButton);
};
