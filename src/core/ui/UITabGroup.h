#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/View.h"

class SlidingHighlight;

/// One page of a tabbed window.
class Page : public ui::View {
public:
    /// Runs every time its tab is chosen.
    virtual void Initialize() {}
};

/// A bar of tabs with a sliding highlight, and the page of the chosen one. Scripts reach tab i as
/// `tabGroup[i]`.
class UITabGroup : public ui::View {
public:
    struct Entry {
        ui::Text caption;
        ui::Node page;  ///< usually an embedded `Page`; may be any node, or none
        ui::Node badge; ///< laid over the tab: a red dot, a lock, a pointer
    };
    enum class BarAt { Top, Bottom };

    struct Tab {
        Ref<ui::Button> tab;
        Ref<ui::Widget> page;
        Ref<ui::Label> text;
    };

    UITabGroup(std::vector<Entry> entries, BarAt barAt);

    /// Chooses `tabCode`, and only then stores the action for later changes.
    void Initialize(int tabCode, std::function<void(int)> changeAction = {});
    /// Shows and initialises that page, also when it is the chosen one already.
    void Activate(int tabCode);

    const Tab& GetTab(int index) const { return tabs.at(static_cast<std::size_t>(index)); }
    int GetCurrentTabIndex() const { return currentTab; }
    const Tab& GetCurrentTab() const { return GetTab(currentTab); }
    /// Null unless that tab's page is a `T`.
    template <class T>
    T* GetPage(int index) const
    {
        return dynamic_cast<T*>(GetTab(index).page.Get());
    }
    ui::Widget* Item(int index) override;

    /// Repeats the chosen tab's caption, when set.
    Ref<ui::Label> title;

protected:
    ui::Node Layout() override;

private:
    ui::Node TabButton(int code);

    std::vector<Entry> entries;
    BarAt barAt;
    std::vector<Tab> tabs;
    int currentTab = 0;
    std::function<void(int)> onChangeAction;
    UI_FIELD(SlidingHighlight, moveTarget);
};
