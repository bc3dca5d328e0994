#pragma once

#include "core/ui/UIManager.h"
#include "core/ui/UITabGroup.h"

/// The shop window: packages, the daily and weekly offers, and diamonds. It opens on the first.
class UIShopPopup : public BasePopup {
public:
    static void Open() { UIManager::Open<UIShopPopup>(); }

    void Initialize() override { tabGroup->Initialize(0); }
    void GotoTab(int index) { tabGroup->Activate(index); }

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(UITabGroup, tabGroup);
};
