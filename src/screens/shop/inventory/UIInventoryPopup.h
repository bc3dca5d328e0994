#pragma once

#include "core/ui/UIManager.h"
#include "core/ui/UITabGroup.h"

/// The bag: a page each for boxes, equipment and hero pieces.
class UIInventoryPopup : public BasePopup {
public:
    static void Open() { UIManager::Open<UIInventoryPopup>(); }
    /// The page on show in the open window, if it is a `T`.
    template <class T>
    static T* GetPage()
    {
        const auto* window = UIManager::Instance().FindOpenPopup<UIInventoryPopup>();
        return window ? window->tabGroup->GetPage<T>(window->tabGroup->GetCurrentTabIndex())
                      : nullptr;
    }

    void Initialize() override;

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(UITabGroup, tabGroup);
};
