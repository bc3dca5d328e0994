#pragma once

#include "core/ui/UIManager.h"
#include "core/ui/UITabGroup.h"

class UITutorial;

/// The summon window: a page for each of the three summons. It opens on the tab last chosen.
class UISummonPopup : public BasePopup {
public:
    enum class EPage { PickUp, Hero, Equipement };

    static void Open() { UIManager::Open<UISummonPopup>(); }
    static void Closed();
    /// That page of the open window, or null.
    template <class T>
    static T* GetPage(EPage page)
    {
        const auto* window = UIManager::Instance().FindOpenPopup<UISummonPopup>();
        return window ? window->tabGroup->GetPage<T>(static_cast<int>(page)) : nullptr;
    }

    void Initialize() override;
    /// `index` is the number of an `EPage`.
    void GotoTab(int index) { tabGroup->Activate(index); }

protected:
    ui::Node Layout() override;

private:
    UI_FIELD(UITabGroup, tabGroup);
    UI_FIELD(UITutorial, heroTabPointer);
};
