/*
 * Builds a tab bar with its pages and switches between them. The layout callbacks fill `tabs` with
 * references to the built widgets, and `Activate` works only through those, so it must not run
 * before the layout exists. Entry, tab button and page share one index, even where an entry has no
 * page.
 */
#include "core/ui/UITabGroup.h"

#include "core/ui/Kit.h"
#include "core/ui/SlidingHighlight.h"

using namespace ui::nodes;

namespace {

constexpr float BarHeight = 68;
constexpr float SlideSeconds = 0.2f;

} // namespace

// The parameter has been moved from by the time `tabs` is sized, hence `this->entries`. This also
// needs `entries` to stay declared before `tabs`.
UITabGroup::UITabGroup(std::vector<Entry> entries, BarAt barAt)
    : entries(std::move(entries)), barAt(barAt), tabs(this->entries.size())
{
}

Node UITabGroup::Layout()
{
    const int count = static_cast<int>(entries.size());
    const Node bar = Embed(moveTarget).Height(BarHeight).Children({Each(count, [this](int code) {
        return TabButton(code);
    })});

    std::vector<Node> pages;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].page)
            pages.push_back(
                entries[i].page.Hidden().Do([this, i](Widget& page) { tabs[i].page = page; }));
    const Node stack = pages.empty() ? Node{} : Stack({.grow = 1}, Node::Many(pages));

    return barAt == BarAt::Top ? Column({.gap = theme::Gap}, bar, stack)
                               : Column({.gap = theme::Gap}, stack, bar);
}

Node UITabGroup::TabButton(int code)
{
    const auto i = static_cast<std::size_t>(code);
    const Node caption =
        Label(entries[i].caption, theme::Value.Sized(26).Colored(theme::color::Muted))
            .With<ui::Label>([this, i](ui::Label& label) { tabs[i].text = label; });
    return Button(theme::Bare, caption, [this, code] { Activate(code); })
        .Grow()
        .Pad({10, 4, 10, 10})
        .Children({entries[i].badge})
        .Named("tab")
        .With<ui::Button>([this, i](ui::Button& button) { tabs[i].tab = button; });
}

void UITabGroup::Initialize(int tabCode, std::function<void(int)> changeAction)
{
    // The new action does not hear of this first choice. On a second call, the action stored
    // earlier still does.
    Activate(tabCode);
    onChangeAction = std::move(changeAction);
}

void UITabGroup::Activate(int tabCode)
{
    // An index out of range throws here, before anything has changed.
    const Tab& chosen = GetTab(tabCode);
    // Muting comes before colouring, so choosing the current tab again leaves its caption lit.
    GetCurrentTab().text->SetColor(theme::color::Muted);
    currentTab = tabCode;
    chosen.text->SetColor(theme::color::Text);
    moveTarget->MoveTo(tabCode, SlideSeconds, Ease::OutQuad);

    for (const Tab& tab : tabs)
        if (tab.page && &tab != &chosen)
            tab.page->SetActive(false);
    if (chosen.page)
        chosen.page->SetActive(true);
    if (Page* page = GetPage<Page>(tabCode))
        page->Initialize();
    // The action may choose another tab, or replace itself.
    if (const auto action = onChangeAction)
        action(currentTab);

    // The current tab is read afresh, because the action may have moved on from `tabCode`.
    if (title)
        title->SetText(GetCurrentTab().text->GetSource());
    PlayClickSound();
}

ui::Widget* UITabGroup::Item(int index)
{
    // Unlike `GetTab`, which throws, a bad index gives null here.
    return index >= 0 && index < std::ssize(tabs) ? GetTab(index).tab.Get() : nullptr;
}
