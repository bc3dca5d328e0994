/*
 * Explains the buffs on two pages that are both built at once, with currentTab choosing the
 * visible one. The arrows set currentTab, and Refresh then updates the pages, the dots and the
 * arrows from it.
 */
#include "screens/main/buffs/UIAdsBuffDescriptionPopup.h"

#include "core/ui/Kit.h"

using namespace ui::nodes;

namespace {

// Has to equal the number of Explanation pages in Layout, because Refresh indexes pages and tabs
// up to it. A third page would also need other arrow rules, which now know only 0 and 1.
constexpr int PageCount = 2;

// Builds one page from a row of pictures and two texts. The title's key is derived from the
// body's: "ui_text_buff_help_timed" has its title under "ui_text_buff_help_timed_title".
Node Explanation(const std::vector<std::string>& pictures, const std::string& textKey)
{
    std::vector<Node> images;
    for (const std::string& picture : pictures)
        images.push_back(Image(picture).Size(96));
    return Column(
        {.style = theme::Well, .height = 350, .pad = 24, .gap = 16, .justify = Justify::Center},
        Row({.gap = 16, .justify = Justify::Center}, Node::Many(images)),
        Label(Loc(textKey + "_title"), theme::Accent.Sized(28).Centered()),
        Label(Loc(textKey), theme::Body.Centered()));
}

} // namespace

void UIAdsBuffDescriptionPopup::Open()
{
    UIManager::Open<UIAdsBuffDescriptionPopup>();
}

Node UIAdsBuffDescriptionPopup::Layout()
{
    std::vector<std::string> buffs;
    // Taken from the enum, so a new buff type appears here by itself but needs a picture named
    // after it.
    for (const E::AdsBuffType type : E::Values<E::AdsBuffType>())
        buffs.push_back(Format("AdsBuff/ui_icon_buff_{0}", E::ToString(type)));
    const std::vector<std::string> bonus{"AdsBuff/ui_icon_buff_bonus", "Growth/ui_icon_atk",
        "Growth/ui_icon_def", "Growth/ui_icon_hp"};
    // One dot per page, collected in tabs; they are markers without a click handler.
    const Node dots = Each(PageCount, [this](int) { return Stack().Size(20).As(tabs); });
    return Dialog(Loc("ui_text_buff_help"), {.width = 600},
        Explanation(buffs, "ui_text_buff_help_timed").As(pages),
        Explanation(bonus, "ui_text_buff_help_bonus").As(pages),
        Row({.gap = 16, .justify = Justify::Center},
            IconButton(theme::Blue, "UI/arrow_left", UI_CLICK(OnClick_ChangePage, true))
                .As(preButton),
            dots,
            IconButton(theme::Blue, "UI/arrow_right", UI_CLICK(OnClick_ChangePage, false))
                .As(nextButton)));
}

void UIAdsBuffDescriptionPopup::Refresh()
{
    // On page 0 the first page and dot are on and the second ones off; on page 1 it is the other
    // way round.
    for (int page = 0; page < PageCount; ++page) {
        pages[page]->SetActive(page == currentTab);
        tabs[page]->SetStyle(page == currentTab ? theme::YellowBar.fill : theme::YellowBar.track);
    }
    // Each arrow is enabled only where it leads to the other page.
    preButton->SetState(currentTab == 1);
    nextButton->SetState(currentTab == 0);
}

void UIAdsBuffDescriptionPopup::OnClick_ChangePage(bool isPre)
{
    PlayClickSound();
    // Sets the page outright instead of stepping, so the value stays within 0 and 1 however often
    // an arrow is pressed.
    currentTab = isPre ? 0 : 1;
    Refresh();
}
