/*
 * Lays out a row of captions, hidden at first, with one moving highlight, and switches between
 * them. `tabs` and `moveText` share their index, so one code picks the knob's image, its place and
 * its caption. The layout must exist before a code is chosen, since choosing writes to its
 * widgets.
 */
#include "core/ui/UISlideButton.h"

#include "core/ui/Kit.h"
#include "core/ui/SlidingHighlight.h"

using namespace ui::nodes;

Node UISlideButton::Layout()
{
    const auto place = [this](int code) {
        const ui::Text& text = tabs[static_cast<std::size_t>(code)].text;
        return Stack(
            {.width = 88, .pad = {6, 4, 6, 12}}, Label(moveText, text, theme::Value).Hidden());
    };
    return Embed(moveTarget).Height(58).Children({Each(static_cast<int>(tabs.size()), place)});
}

void UISlideButton::OnClick_Activate(int code)
{
    constexpr float slideSeconds = 0.1f;
    // With three tabs, a code of 5 becomes 2 and -1 becomes 0.
    currentTabCode = std::clamp(code, 0, moveText.Count() - 1);
    moveTarget->highlight = tabs[static_cast<std::size_t>(currentTabCode)].image;
    moveTarget->MoveTo(currentTabCode, slideSeconds, Ease::Linear);
    for (int i = 0; i < moveText.Count(); ++i)
        moveText[i]->SetActive(i == currentTabCode);
}

std::string UISlideButton::ShownText() const
{
    return moveText[currentTabCode]->ShownText();
}
