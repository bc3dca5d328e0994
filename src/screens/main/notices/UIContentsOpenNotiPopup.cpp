/*
 * Announces opened contents one banner at a time through the UIManager's popup queue: OpenInTurn
 * queues an Open for each, and each Close asks for the next.
 */
#include "screens/main/notices/UIContentsOpenNotiPopup.h"

#include "core/text/Localization.h"
#include "core/ui/Kit.h"

using namespace ui::nodes;

void UIContentsOpenNotiPopup::Open(E::LockType lockType)
{
    UIManager& popups = UIManager::Instance();
    // While one is showing, a further call is dropped and not queued.
    if (popups.FindOpenPopup<UIContentsOpenNotiPopup>())
        return;
    const std::string name = Utility::ToText("ui_noti_contents_open_" + E::ToString(lockType));
    popups.CreatePopup<UIContentsOpenNotiPopup>().targetFormatText->SetText(
        Loc("ui_noti_contents_open_target_format", name));
}

void UIContentsOpenNotiPopup::OpenInTurn(const std::vector<E::LockType>& contents)
{
    // Each lambda copies its content, since it may run after the loop is over.
    for (const E::LockType content : contents)
        UIManager::Instance().popupStack.emplace([content] { Open(content); });
    UIManager::Instance().OpenNextPopup();
}

Node UIContentsOpenNotiPopup::Layout()
{
    return Banner(
        352, "UI/unlock", Loc("ui_noti_contents_open"), Label(targetFormatText, theme::Value));
}

void UIContentsOpenNotiPopup::Close()
{
    // A repeated call must not take a second popup off the queue.
    if (IsClosing())
        return;
    NoticeBanner::Close();
    UIManager::Instance().OpenNextPopup();
}
