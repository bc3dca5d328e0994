#include "screens/main/notices/UIContentsNotiPopup.h"

#include "core/ui/Kit.h"

using namespace ui::nodes;

void UIContentsNotiPopup::Open(
    const std::string& main, const std::string& sub, bool fade, bool isFirst)
{
    UIManager& popups = UIManager::Instance();
    if (popups.FindOpenPopup<UIContentsNotiPopup>())
        return;
    auto& notice = isFirst ? popups.CreatePopupFirstSibling<UIContentsNotiPopup>()
                           : popups.CreatePopupLastSibling<UIContentsNotiPopup>();
    notice.mainText->SetText(main);
    notice.subText->SetText(sub);
    // The ease keeps it legible for most of its second.
    if (fade)
        notice.FadeTo(0, 1).SetEase(Ease::InExpo).OnComplete([&notice] { notice.Close(); });
}

Node UIContentsNotiPopup::Layout()
{
    return Column({.style = theme::Panel, .width = 600, .gap = 4, .align = Align::Center},
        Label(mainText, theme::Display.Sized(44)), Label(subText, theme::Body.Centered()))
        .At(Anchor::Top, {0, 356}) // under the banner of a quest that the same summon cleared
        .Untouchable();
}
